#pragma once

#include "engine/base/json.h"
#include "game/data/common/e_chest_card_rarity.h"
#include "game/data/common/e_chest_card_type.h"
#include "game/pellory.h"

namespace Pellory {

/// One thing that a chest's slot may deal: so many gems, or so many copies of a card of some rarity.
class ChestCardData {
public:
    ChestCardData() = default;
    ChestCardData(EChestCardType cardType, EChestCardRarity cardRarity, int dataCount)
        : _cardType(cardType), _cardRarity(cardRarity), _dataCount(dataCount) {}

    EChestCardType CardType() const { return _cardType; }
    EChestCardRarity CardRarity() const { return _cardRarity; }
    int DataCount() const { return _dataCount; }

    void Fields(Archive& archive) {
        archive("_cardType", _cardType);
        archive("_cardRarity", _cardRarity);
        archive("_dataCount", _dataCount);
    }

private:
    EChestCardType _cardType = EChestCardType::Gem;
    EChestCardRarity _cardRarity = EChestCardRarity::None;
    int _dataCount = 0;
};

} // namespace Pellory
