#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The titles that one run of generated upgrades cycles through.
class FestivalUpgradeTitleData {
public:
    /// Plain texts, for analytics.
    std::span<const std::string> Titles() const { return _titles; }
    /// Terms, for the player.
    std::span<const std::string> LocalizeTitles() const { return _localizeTitles; }

    void Fields(Archive& archive) {
        archive("_titles", _titles);
        archive("_localizeTitles", _localizeTitles);
    }

private:
    std::vector<std::string> _titles;
    std::vector<std::string> _localizeTitles;
};

} // namespace Pellory
