/*
 * Builds two addresses from the app's own identifier, a web page returned as text and a market
 * link that the device opens, and converts purchase times.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "game/pellory.h"
#include "platform/ports/i_device.h"

/// How the phone's store writes its addresses and its dates.
namespace Pellory::StoreConventions {

inline constexpr std::string_view PACKAGE_NAME = "com.android.vending";

inline std::string WebPage(const IDevice& device) {
    return "https://play.google.com/store/apps/details?id=" + device.ApplicationIdentifier();
}

inline void OpenPage(IDevice& device) {
    device.OpenAddress("market://details?id=" + device.ApplicationIdentifier());
}

/// Milliseconds since 1970.
inline std::int64_t PurchaseTime(DateTime date) {
    // One second past the epoch gives 1000; a leftover fraction of a millisecond is dropped.
    return (date - DateTime::FromUnixSeconds(0)).Ticks() / (TimeSpan::TICKS_PER_SECOND / 1000);
}

} // namespace Pellory::StoreConventions
