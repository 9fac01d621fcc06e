/*
 * Reports the system's major version, opens Instagram pages through the device and logs the names
 * of other calls.
 */
#include "framework/presentation/engagement/dummy_share.h"

#include <sys/utsname.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Orvane::inline EngagementDomain {

float DummyShare::Version() const {
    utsname system{};
    uname(&system);
    // Only the part before the first dot counts: release "5.15.0" gives 5, and text that is not a
    // number gives 0.
    return static_cast<float>(ParseInt(Split(system.release, '.').front()).value_or(0));
}

bool DummyShare::OpenInstagramPage(std::string_view pageName) {
    if (_device) {
        _device->OpenAddress(fmt::format("https://instagram.com/{}", pageName));
    }
    return true;
}

bool DummyShare::Note(std::string_view operation) {
    Log::Info("{}", operation);
    return true;
}

} // namespace Orvane::inline EngagementDomain
