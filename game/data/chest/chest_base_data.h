/*
 * Describes one kind of chest as a record that `Fields` fills and the rest of the game reads
 * through const getters. Each entry of the card list stands for one slot, so the number of slots
 * follows from the list and is not stored.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/chest/chest_card_item_data.h"
#include "game/data/common/e_chest_type.h"

namespace Pellory {

/// A kind of chest: its looks, its price and its slots in the order they are dealt.
class ChestBaseData {
public:
    static constexpr std::string_view ASSET_NAME = "ChestBaseData";

    const std::string& TitleKey() const { return _titleKey; }
    EChestType ChestType() const { return _chestType; }
    const std::string& OpenChestSprite() const { return _openChestSprite; }
    const std::string& CloseChestSprite() const { return _closeChestSprite; }
    int RandomnessPercent() const { return _randomnessPercent; }
    const std::string& IconName() const { return _iconName; }
    // The price in gems, stored under the name `_gemCost`.
    int OpenGem() const { return _gemCost; }
    const std::vector<ChestCardItemData>& CardItemData() const { return _cardItemData; }
    // Cannot disagree with `CardItemData`: three entries give 3, and a chest that was not filled
    // gives 0.
    int SlotCount() const { return static_cast<int>(_cardItemData.size()); }

    // The strings are the keys of the stored table. Renaming a member is harmless, but a changed
    // key no longer matches existing data.
    void Fields(Archive& archive) {
        archive("_titleKey", _titleKey);
        archive("_chestType", _chestType);
        archive("_openChestSprite", _openChestSprite);
        archive("_closeChestSprite", _closeChestSprite);
        archive("_randomnessPercent", _randomnessPercent);
        archive("_iconName", _iconName);
        archive("_gemCost", _gemCost);
        archive("_cardItemData", _cardItemData);
    }

private:
    std::string _titleKey;
    EChestType _chestType = EChestType::None;
    std::string _openChestSprite;
    std::string _closeChestSprite;
    int _randomnessPercent = 0;
    std::string _iconName;
    int _gemCost = 0;
    std::vector<ChestCardItemData> _cardItemData;
};

} // namespace Pellory
