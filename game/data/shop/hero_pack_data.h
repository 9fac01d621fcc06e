#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// A team of heroes, and the store pack that sells it.
class HeroPackData {
public:
    const std::string& PackName() const { return _packName; }
    const std::string& TeamName() const { return _teamName; }
    const std::string& TeamSprite() const { return _teamSprite; }
    const std::string& CardBackgroundSprite() const { return _cardBackgroundSprite; }

    // A hero's power-up and card go by the hero's name, so one list of names serves for both.
    std::span<const std::string> HeroesPowerupData() const { return _heroesChestCardData; }
    std::span<const std::string> HeroesChestCardData() const { return _heroesChestCardData; }

    void Fields(Archive& archive) {
        archive("_packName", _packName);
        archive("_teamName", _teamName);
        archive("_teamSprite", _teamSprite);
        archive("_cardBackgroundSprite", _cardBackgroundSprite);
        archive("_heroesChestCardData", _heroesChestCardData);
    }

private:
    std::string _packName;
    std::string _teamName;
    std::string _teamSprite;
    std::string _cardBackgroundSprite;
    std::vector<std::string> _heroesChestCardData;
};

} // namespace Pellory
