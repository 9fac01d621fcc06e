#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

struct AdUnitSettings {
    std::string interstitial = "pub-6617203958412247/2280546831";
    std::string rewarded = "pub-6617203958412247/7029581843";
    std::string banner = "pub-8820461937502614/5093817242";
    std::string nativeBanner = "pub-5308172946601583/9153027718";

    void Fields(Archive& archive);
};

/// Base addresses, such as "https://time.example". A source without one is never asked.
struct TimeSourceSettings {
    std::string iso;
    std::string clock;
    std::string unixTime;
    std::string zone;

    void Fields(Archive& archive);
};

/// What may differ between installations. A settings file need only name what it changes.
struct GameSettings {
    /// 48 hexadecimal digits. Saves made with one key cannot be read with another.
    std::string saveKey = "3a91c7e05b2f6d48a07e1c93f52b8d6e0a4c7f19b3e82d57";
    std::string backendTitleId = "7E41B";
    /// The local backend's file; empty stands for one in the data folder.
    std::string backendPath;
    AdUnitSettings adUnits;
    TimeSourceSettings timeSources;
    /// How far the device's clock runs ahead of the local backend's, in seconds; negative when it runs behind.
    double deviceClockAhead = 0;
    /// For trying the game against a poor service: false makes every ad request come back without an ad.
    bool adFill = true;
    /// Calls of the local backend that fail as if the service were down, by name, such as "GetTitleData".
    std::vector<std::string> backendFailures;

    /// Throws DataError for a malformed key.
    void Fields(Archive& archive);
    std::string SaveKeyBytes() const;
};

} // namespace Pellory
