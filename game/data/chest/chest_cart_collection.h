/*
 * Groups the cards by use: lists for heroes, decorations and chest cards, and a single member for
 * each of the four special cards. `Fields` transfers them all in one pass. There is no lookup by
 * name here, so a caller walks the list it needs.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/data/chest/hero_chest_cart_base_data.h"

namespace Pellory {

/// The catalogue of every card in the game.
class ChestCartCollection {
public:
    static constexpr std::string_view ASSET_NAME = "CardCollection";

    const std::vector<HeroChestCartBaseData>& HeroCardData() const { return _heroCardData; }
    /// Names of the hero cards that pack offers sell.
    const std::vector<std::string>& OfferPackHeroCardData() const { return _offerPackHeroCardData; }
    const std::vector<ChestCardBaseData>& DecorationCardData() const { return _decorationCardData; }
    const std::vector<ChestCardBaseData>& ChestCardData() const { return _chestCardData; }
    const ChestCardBaseData& GemCard() const { return _gemCard; }
    const ChestCardBaseData& NoAdsCard() const { return _noAdsCard; }
    const ChestCardBaseData& NewHeroSlotCard() const { return _newHeroSlotCard; }
    const ChestCardBaseData& CoinCard() const { return _coinCard; }

    // Reading again may reallocate the lists, so references to cards taken earlier must not be
    // kept across it.
    void Fields(Archive& archive) {
        archive("_heroCardData", _heroCardData);
        archive("_offerPackHeroCardData", _offerPackHeroCardData);
        archive("_decorationCardData", _decorationCardData);
        archive("_chestCardData", _chestCardData);
        archive("_gemCard", _gemCard);
        archive("_noAdsCard", _noAdsCard);
        archive("_newHeroSlotCard", _newHeroSlotCard);
        archive("_coinCard", _coinCard);
    }

private:
    // Held as the derived type. In a list of `ChestCardBaseData` a hero would be sliced, losing
    // its times and its `AsHero` answer.
    std::vector<HeroChestCartBaseData> _heroCardData;
    std::vector<std::string> _offerPackHeroCardData;
    std::vector<ChestCardBaseData> _decorationCardData;
    std::vector<ChestCardBaseData> _chestCardData;
    // The single cards are held by value, so their getters need no null check; one that was not
    // filled has an empty name.
    ChestCardBaseData _gemCard;
    ChestCardBaseData _noAdsCard;
    ChestCardBaseData _newHeroSlotCard;
    ChestCardBaseData _coinCard;
};

} // namespace Pellory
