/*
 * Ties the settings to their keys and turns the textual save key into raw bytes. `SaveKeyBytes`
 * relies on the check made while reading, because the conversion itself reports no error.
 */
#include "game/data/config/game_settings.h"

#include <charconv>

namespace Pellory {

namespace {

constexpr std::size_t SAVE_KEY_DIGITS = 48;

} // namespace

void AdUnitSettings::Fields(Archive& archive) {
    archive("interstitial", interstitial)("rewarded", rewarded)("banner", banner)("native_banner", nativeBanner);
}

void TimeSourceSettings::Fields(Archive& archive) {
    archive("iso", iso)("clock", clock)("unix", unixTime)("zone", zone);
}

void GameSettings::Fields(Archive& archive) {
    archive("save_key", saveKey);
    archive("backend_title_id", backendTitleId);
    archive("backend_path", backendPath);
    archive("ad_units", adUnits);
    archive("time_sources", timeSources);
    archive("device_clock_ahead", deviceClockAhead);
    archive("ad_fill", adFill);
    archive("backend_failures", backendFailures);

    const bool isKeyValid =
        saveKey.size() == SAVE_KEY_DIGITS && saveKey.find_first_not_of("0123456789abcdefABCDEF") == saveKey.npos;
    // Writing skips the check. When the settings name no key, the default is what gets checked,
    // and it passes.
    if (archive.IsReading() && !isKeyValid) {
        archive.Source()["save_key"].Fail("expected 48 hexadecimal digits");
    }
}

std::string GameSettings::SaveKeyBytes() const {
    std::string bytes;
    // Two digits make one byte, the high digit first: "3a" becomes 58, and 48 digits give 24
    // bytes. The bound `i + 1` keeps an unpaired last digit from being read as a pair.
    for (std::size_t i = 0; i + 1 < saveKey.size(); i += 2) {
        unsigned byte = 0;
        std::from_chars(&saveKey[i], &saveKey[i] + 2, byte, 16);
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

} // namespace Pellory
