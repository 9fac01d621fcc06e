/*
 * Checks the lookups that turn enum values into localisation terms, and the builders of analytics
 * key strings. Unknown values must give an empty text, and restaurant indexes must appear in keys
 * counted from one.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"

namespace Pellory {
namespace {

TEST(LocalizeKey, EveryFoodDecorationKindAndRarityIsNamedByATermOfTheTable) {
    // Searches the full table, so a new enum value without a term fails here by name.
    const auto isTerm = [](std::string_view key) { return std::ranges::count(LocalizeKey::ALL, key) > 0; };
    for (const EFoodType food : EnumValues<EFoodType>()) {
        EXPECT_TRUE(isTerm(LocalizeKey::FoodMakerName(food))) << EnumName(food);
    }
    for (const EDecorationType kind : EnumValues<EDecorationType>()) {
        EXPECT_TRUE(isTerm(LocalizeKey::DecorationName(kind))) << EnumName(kind);
    }
    EXPECT_EQ(LocalizeKey::FoodMakerName(EFoodType::Vegetable), "Basil");
    EXPECT_EQ(LocalizeKey::FoodMakerName(static_cast<EFoodType>(99)), "");
    EXPECT_EQ(LocalizeKey::ChestCardRarityName(EChestCardRarity::Epic), "Epic");
    EXPECT_EQ(LocalizeKey::ChestCardRarityName(EChestCardRarity::None), "");
}

TEST(AnalyticKeys, KeysCountRestaurantsFromOneAndAreCleaned) {
    EXPECT_EQ(AnalyticKeys::CreateKey("Coin Tap", 0), "Lvl1_Coin_Tap");
    // Cleaning is not uniform: the apostrophe vanishes, while colon, quote and space become
    // underscores. The middle argument in the next check keeps its space.
    EXPECT_EQ(AnalyticKeys::CreateKey("a'b:c\"", 0), "Lvl1_ab_c_");
    EXPECT_EQ(AnalyticKeys::CreateKey("Star Up", "Ice Tea", 2), "Lvl3_Ice Tea_Star_Up");
    EXPECT_EQ(AnalyticKeys::CreateKeyHud("Gem Tap", 1), "HUD_Lvl2_Gem_Tap");
    EXPECT_EQ(AnalyticKeys::CreateRewardedAdKey("Boost2x"), "RV:Boost2x");
    EXPECT_TRUE(
        AnalyticKeys::CreateShopKey("gem_pack", "Buy", EPurchaseType::Gem).ends_with("_Shop_Not_Cash_gem_pack_Buy"));
}

} // namespace

} // namespace Pellory
