/*
 * Holds what is needed to show and classify a card: its source, rarity, sprites and text keys.
 * Code that has only a base reference calls `AsHero` to reach the extra data of a hero's card,
 * which needs no cast.
 */
#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/data/common/e_chest_card_rarity.h"
#include "game/data/common/e_chest_card_source.h"
#include "game/pellory.h"

namespace Pellory {

// Declared only, because the hero's header includes this one and `AsHero` needs no more than a
// pointer.
class HeroChestCartBaseData;

/// The face of a card. What the card does is in the power-up of the same name.
class ChestCardBaseData {
public:
    virtual ~ChestCardBaseData() = default;

    /// Null unless this is a hero's card.
    virtual const HeroChestCartBaseData* AsHero() const { return nullptr; }

    EChestCardSource ChestCardSource() const { return _chestCardSource; }
    bool BuyWithMoney() const { return _buyWithMoney; }
    EChestCardRarity Rarity() const { return _rarity; }
    // An identifier, not text for the player; that is found through `LocalizeNameKey`.
    const std::string& CartName() const { return _name; }
    const std::string& CardBackgroundSprite() const { return _cardBackgroundSprite; }
    const std::string& PowerUpSprite() const { return _powerUpSprite; }
    const std::string& LocalizeNameKey() const { return _localizeNameKey; }
    const std::string& LocalizeDescriptionKey() const { return _localizeDescriptionKey; }

    // Not virtual: called through a base reference, it transfers these eight fields and leaves out
    // a hero's own. Hero cards have to be archived as their own type.
    void Fields(Archive& archive) {
        archive("_chestCardSource", _chestCardSource);
        archive("_buyWithMoney", _buyWithMoney);
        archive("_rarity", _rarity);
        archive("_name", _name);
        archive("_cardBackgroundSprite", _cardBackgroundSprite);
        archive("_powerUpSprite", _powerUpSprite);
        archive("_localizeNameKey", _localizeNameKey);
        archive("_localizeDescriptionKey", _localizeDescriptionKey);
    }

private:
    EChestCardSource _chestCardSource = EChestCardSource::None;
    bool _buyWithMoney = false;
    EChestCardRarity _rarity = EChestCardRarity::None;
    std::string _name;
    std::string _cardBackgroundSprite;
    std::string _powerUpSprite;
    std::string _localizeNameKey;
    std::string _localizeDescriptionKey;
};

} // namespace Pellory
