/*
 * Adds two sprites and the working and resting times to the common card record, and lets `AsHero`
 * find them from a base reference.
 */
#pragma once

#include "game/data/chest/chest_card_base_data.h"

namespace Pellory {

/// A hero's card, with the seconds that the hero works and then rests.
class HeroChestCartBaseData final : public ChestCardBaseData {
public:
    const HeroChestCartBaseData* AsHero() const override { return this; }

    const std::string& PackCardHead() const { return _packCardHead; }
    const std::string& HeroHudSprite() const { return _heroHudSprite; }
    int ActiveTime() const { return _activeTime; }
    int CoolDownTime() const { return _coolDownTime; }

    // Hides the base version, so it has to call that one itself; otherwise name, rarity and the
    // other shared fields would keep their defaults.
    void Fields(Archive& archive) {
        ChestCardBaseData::Fields(archive);
        archive("_packCardHead", _packCardHead);
        archive("_heroHudSprite", _heroHudSprite);
        archive("_activeTime", _activeTime);
        archive("_coolDownTime", _coolDownTime);
    }

private:
    std::string _packCardHead;
    std::string _heroHudSprite;
    int _activeTime = 0;
    int _coolDownTime = 0;
};

} // namespace Pellory
