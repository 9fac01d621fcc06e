/*
 * Covers the restaurant's saved models, its configuration and the list of upgrades. Each model is
 * read from JSON, changed through its own calls and checked by its getters or by the text it
 * saves. Much of it concerns damaged or partial input: some is repaired, some marks the model
 * invalid, and some raises DataError. Which of these applies differs by type, so it has to be
 * checked before loading code is changed.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/models/currency_data_model.h"
#include "game/data/models/level_data_model.h"
#include "game/data/models/restaurant_data_model.h"
#include "game/data/models/upgrade_data_model.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "tests/game/data/records.h"

namespace Pellory {
namespace {

// Adds the validity check to the round trip, since a model could write its text back unchanged and
// still count itself invalid.
template <class Model>
void ExpectValidRoundTrip(std::string_view text) {
    EXPECT_FALSE(Read<Model>(text).IsInvalid());
    ExpectRoundTrip<Model>(text);
}

TEST(RestaurantModelsTest, KeepTheirMemberNamesAndOrder) {
    ExpectValidRoundTrip<RestaurantDataModel>(
        R"({"_customerCount":2,"_waiterCount":3,"_chefCount":4,"_multipliedAllFoodIncome":1.5,)"
        R"("_multiplyFoodIncome":[2.0,1.0],"_customerSpeed":1.1,"_waiterSpeed":1.2,"_chefSpeed":1.3,)"
        R"("_reducedOrderTime":0.25,"_reduceCreateFoodTime":[0.5],"_totalCostumerCount":7,"_totalFoodCount":8,)"
        R"("_totalStarsInLevel":9})");
    ExpectValidRoundTrip<CurrencyDataModel>(R"({"_totalCoin":{"_unitList":[5,12,0,0],"_counter":2},"_totalGem":30})");
    ExpectValidRoundTrip<LevelDataModel>(
        R"({"_isNewLevel":false,"_activeLevelId":3,"_isRateUsSeen":true,"_isNewLevelScreenPending":true})");
    ExpectValidRoundTrip<UpgradeDataModel>(
        R"({"_isItemUpgraded":[true,false],"_foodCreatorDatas":[{"_upgradeLevel":12,)"
        R"("_lastIncome":{"_baseValue":3.0,"_baseUnit":0},"_lastUpgradePrice":{"_baseValue":1.5,"_baseUnit":1},)"
        R"("_foodType":6,"_starCount":1,"_deviceCount":2}],"_upgradeCollectionName":"Cafe","_foodmakerCount":1})");
}

TEST(RestaurantModelsTest, ASaveFromBeforeTheGreetingWasRememberedLoadsWithNoGreetingPending) {
    // The text lacks _isNewLevelScreenPending. That member must stay optional and default to
    // false, or saves without it would turn invalid.
    const auto model = Read<LevelDataModel>(R"({"_isNewLevel":false,"_activeLevelId":3,"_isRateUsSeen":true})");
    EXPECT_FALSE(model.IsInvalid());
    EXPECT_EQ(model.ActiveLevelId(), 3);
    EXPECT_FALSE(model.IsNewLevel());
    EXPECT_FALSE(model.IsNewLevelScreenPending());
}

TEST(RestaurantModelsTest, FoodsBeyondTheSavedListsStartNeutral) {
    RestaurantDataModel model;
    // Neutral is 1 for an income factor and 0 for a time reduction, so a food without an entry is
    // unaffected by either.
    EXPECT_EQ(model.GetMultiplyFoodIncome(11), 1.0f);
    EXPECT_EQ(model.GetMultiplyFoodIncome(9), 1.0f);
    EXPECT_EQ(model.GetReduceCreateFoodTime(12), 0.0f);
    // Nothing but getters has run so far, and the model must already report a change.
    EXPECT_TRUE(model.IsChanged());
    model.MultiplyFoodIncome(14, 2.0f);
    // The factor is applied to the neutral 1, giving 2; starting from 0 would swallow it.
    EXPECT_EQ(model.GetMultiplyFoodIncome(14), 2.0f);
}

TEST(RestaurantModelsTest, ADamagedWalletCostsTheCoinsButNotTheGems) {
    EXPECT_TRUE(Read<CurrencyDataModel>(R"({"_totalGem":4})").IsInvalid());

    const Log::Capture log;
    // Three kinds of damage: a counter beyond the list, a counter of 0, and a negative part. Each
    // wallet restarts empty, so adding 7 reads 7.00, while the 4 gems survive. A missing wallet,
    // as above, makes the whole model invalid.
    for (const std::string wallet : {R"({"_unitList":[1],"_counter":9})", R"({"_unitList":[1],"_counter":0})",
                                     R"({"_unitList":[1,-4],"_counter":1})"}) {
        auto model = Read<CurrencyDataModel>(R"({"_totalGem":4,"_totalCoin":)" + wallet + "}");
        model.AddCoin({7, 0});
        EXPECT_FALSE(model.IsInvalid());
        EXPECT_EQ(model.TotalCoin().ToString(), "7.00");
        EXPECT_EQ(model.TotalGem(), 4);
    }
}

TEST(RestaurantModelsTest, SpareUpgradeSlotsAreSavedButNeverCounted) {
    UpgradeDataModel model;
    model.Initialization(0, 3, "Cafe");
    for (const EFoodType food : {EFoodType::Coffee, EFoodType::Soda, EFoodType::Fries, EFoodType::Pizza}) {
        model.AddDevice(food, {}, {});
        model.UpgradeFoodMaker(food, 0, true);
    }
    model.UpgradeFoodMaker(EFoodType::Soda, 0, false);
    model.SetAsSaved();
    // Donut was never added, so this call must find no record and leave the model marked as saved.
    model.UpgradeFoodMaker(EFoodType::Donut, 0, true);

    EXPECT_FALSE(model.IsChanged());
    EXPECT_EQ(model.GetMinimumLevel(), 1);
    EXPECT_EQ(model.GetAllUpgradesSum(), 1);
    // Four makers are held in eight saved entries. The four spare ones must stay out of the
    // minimum and the sum above.
    EXPECT_EQ(JsonDocument::Parse(ToJson(model), "model").Root()["_foodCreatorDatas"].Items().size(), 8u);
    // A count of 40 over one record is cut to 1.
    EXPECT_EQ(Read<UpgradeDataModel>(R"({"_foodCreatorDatas":[{}],"_foodmakerCount":40})").Records().size(), 1u);
}

TEST(RestaurantConfigurationTest, ARemoteEconomyReplacesWhatItNamesOrNothing) {
    auto config = Read<RetaurantConfiguration>(R"({"_baseConfig": {"_tipPriceMulti": 2, "_unlockBase": 50}})");
    const Log::Capture log;
    config.SetRemoteData("");
    config.SetRemoteData(R"({"_tipPriceMulti": 9})");
    // One value of the wrong type rejects the whole text: _unlockBase stays 50 although its new
    // value is fine and comes first. This text and the broken one after it account for the two log
    // lines; the empty one is passed over silently.
    config.SetRemoteData(R"({"_unlockBase": 1, "_tipPriceMulti": "many"})");
    config.SetRemoteData("{");

    EXPECT_EQ(config.TipPriceMulti(), 9);
    EXPECT_EQ(config.UnlockBase(), 50);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(RestaurantConfigurationTest, FindsMakersAndReminders) {
    const auto config = Read<RetaurantConfiguration>(R"({"_reminders": ["UpgradeFoodmaker", "Renovate"],
        "_foodCreatorBaseDatas": [{"_foodType": "Donut"}, {"_foodType": "BBQRibs"}]})");
    EXPECT_EQ(config.GetFoodCreatorIndex(EFoodType::BBQRibs), 1);
    EXPECT_EQ(config.GetFoodCreatorBaseData(EFoodType::BBQRibs)->FoodSprite(), "foods/bbq_ribs");
    // An absent maker gives index 0, the same as the first entry. Only the null pointer from
    // GetFoodCreatorBaseData tells the two apart.
    EXPECT_EQ(config.GetFoodCreatorIndex(EFoodType::Pizza), 0);
    EXPECT_EQ(config.GetFoodCreatorBaseData(EFoodType::Pizza), nullptr);
    EXPECT_TRUE(config.HasReminder(static_cast<EReminderType>(5)));
    EXPECT_FALSE(config.HasReminder(static_cast<EReminderType>(3)));
}

TEST(UpgradeListTest, ReadsEveryKindAndRefusesWhatCannotBeApplied) {
    for (const EUpgradeType type : EnumValues<EUpgradeType>()) {
        // A food is supplied for each kind, so that None is refused for its type alone. The last
        // check drops the food and expects MultiplyFoodIncome to be refused for that.
        const std::string list =
            R"({"_collection": [{"_foodType": "Egg", "type": ")" + std::string(EnumName(type)) + R"("}]})";
        if (type == EUpgradeType::None) {
            EXPECT_THROW(Read<UpgradeDataCollection>(list), DataError);
        } else {
            EXPECT_EQ(Read<UpgradeDataCollection>(list)[0]->UpgradeType(), type);
        }
    }
    EXPECT_THROW(Read<UpgradeDataCollection>(R"({"_collection": [{"type": "MultiplyFoodIncome"}]})"), DataError);
}

} // namespace
} // namespace Pellory
