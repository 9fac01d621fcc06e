/*
 * Sends the device to the store listing that matches its application identifier.
 */
#pragma once

#include "game/pellory.h"
#include "platform/ports/i_device.h"

namespace Pellory {

inline void OpenStorePage(IDevice& device) {
    device.OpenAddress("market://details?id=" + device.ApplicationIdentifier());
}

} // namespace Pellory
