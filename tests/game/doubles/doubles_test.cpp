/*
 * Checks the fixed behaviour that other tests rely on when they use the fakes in place of real
 * services. One check runs at compile time and only asks whether the fakes can be instantiated.
 * The others call a fake directly and compare its canned answer, its refusal or the moment at
 * which it changes state.
 */
#include <gtest/gtest.h>

#include "game/data/models/quest_data_model.h"
#include "game/doubles/fake_advertise_service.h"
#include "game/doubles/fake_app_service.h"
#include "game/doubles/fake_chest_service.h"
#include "game/doubles/fake_currency_service.h"
#include "game/doubles/fake_festival_service.h"
#include "game/doubles/fake_leaderboard_service.h"
#include "game/doubles/fake_level_service.h"
#include "game/doubles/fake_resource_service.h"
#include "game/doubles/fake_restaurant_service.h"
#include "game/doubles/fake_storage_system.h"
#include "game/doubles/fake_time_service.h"
#include "game/doubles/fake_variable_database.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

// A class that leaves a pure virtual function without an override is abstract, so the fold is
// false as soon as one listed double lacks an operation.
template <class... Doubles>
constexpr bool ARE_COMPLETE = (!std::is_abstract_v<Doubles> && ...);

// Nothing else makes these, so an operation added to a contract would go unnoticed.
static_assert(ARE_COMPLETE<FakeAdvertiseService, FakeFestivalService, FakeResourceService, FakeRestaurantService,
                           FakeTimeService>);

TEST(Doubles, GiveTheirFixedAnswersAndRefuseTheRest) {
    FakeCurrencyService currency;
    // The balance starts at 500 gems. Removing 600 is not refused but goes through and returns 500
    // - 600 = -100.
    EXPECT_TRUE(currency.HaveGem(500));
    EXPECT_FALSE(currency.HaveGem(501));
    EXPECT_EQ(currency.RemoveGem(600), -100);

    const FakeLevelService level(2);
    // A fake built with 2 passes for level 3 but not for level 4, so the constructor argument is
    // one below the level number.
    EXPECT_TRUE(level.IsLevelGreaterThanOrEqual(3));
    EXPECT_FALSE(level.IsLevelGreaterThanOrEqual(4));

    EXPECT_THROW(FakeChestService().ChestCount(), NotImplementedError);
}

TEST(Doubles, TheStorageInitialisesAModelOnlyAfterHandingItOver) {
    FakeStorageSystem storage;
    QuestDataModel* loaded = nullptr;
    // The order is the point here: the callback still sees an invalid model, and the same object
    // is valid once the call returns. Code that fills a model in its callback depends on this.
    storage.LoadingModelAsync<QuestDataModel>("any", false,
                                              Action<QuestDataModel&>::Unowned([&](QuestDataModel& model) {
                                                  EXPECT_TRUE(model.IsInvalid());
                                                  loaded = &model;
                                              }));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsInvalid());
    // With no callback passed, the model in the task's result is still invalid.
    EXPECT_TRUE(storage.LoadingModelAsync<QuestDataModel>("any", false).Result()->IsInvalid());
}

TEST(Doubles, TheVariableDatabaseKnowsOnlyThePackOffers) {
    Testing::TestEngine engine;
    FakeVariableDatabase variables(engine->Assets());
    EXPECT_TRUE(variables.GetDataObject<PackOffersData>("PackOffersData"));
    // Both name and type must fit: the right name with another type finds nothing, and neither
    // does the right type with another name.
    EXPECT_FALSE(variables.GetDataObject<QuestData>("PackOffersData"));
    EXPECT_FALSE(variables.GetDataObject<PackOffersData>("QuestsCollection"));
}

TEST(Doubles, TheSampleLeaderboardPlacesThePlayerOnceAsked) {
    const FakeAppService app;
    FakeLeaderboardService leaderboard(app);
    leaderboard.RequestTopLeaderboard({});
    // The top list alone leaves the position empty; only the request around the player fills it
    // in.
    EXPECT_EQ(leaderboard.UserPosition(), std::nullopt);
    leaderboard.RequestEndFestivalAroundPlayerLeaderboard({});
    EXPECT_EQ(leaderboard.UserPosition(), 11);
}

} // namespace
} // namespace Pellory
