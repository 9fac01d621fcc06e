/*
 * Logs each requested address and appends it to a list, duplicates included.
 */
#include "platform/local/local_device.h"

#include "engine/base/log.h"

namespace Orvane {

void LocalDevice::OpenAddress(std::string_view address) {
    Log::Info("Asked to open {}", address);
    _openedAddresses.emplace_back(address);
}

} // namespace Orvane
