/*
 * Tests the service that points things out to the player, by registering markers and watching when
 * they are told to show or hide. After a marker is added for a reminder type, game events or Wait
 * move things along, and its flag and call count are read back. Tests on Reminders begin with
 * coins and an unlocked device; the festival test starts its own game.
 */
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/screen_names.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "tests/play/collecting_fixture.h"

namespace Pellory {
namespace {

// Both calls pass through Set, so the count grows even when the state stays the same; the flag
// alone would hide a repeated show or hide.
struct Marker final : IReminderGameObject, Trackable {
    void ShowReminder() override { Set(true); }
    void HideReminder() override { Set(false); }
    void Set(bool shown) {
        isShown = shown;
        ++calls;
    }

    bool isShown = false;
    int calls = 0;
};

class Reminders : public CollectingFixture {
protected:
    void SetUp() override {
        StartIn(0);
        Wallet().AddCoinWithoutBooster({500, 2});
        Get<IUpgradeService>().UnlockDevice(FOOD);
    }

    void Add(Marker& marker) const {
        Get<IReminderService>().AddReminder(EReminderType::UpgradeFoodmaker, marker, FOOD);
    }
    void Upgrade() const { Get<IUpgradeService>().UpgradeFoodMaker(FOOD); }

    static constexpr EFoodType FOOD = EFoodType::Donut;
};

// Time after the upgrade: nothing at 5.9 seconds, shown at 6.1, hidden at 10.1, shown again at
// 16.2. The 7 seconds before it show that the count starts at the upgrade and not at registration.
TEST_F(Reminders, EveryMarkerOfATypePulsesWhileAnEarlyUpgradeIsAffordableAndInView) {
    Marker first;
    Marker second;
    Add(first);
    Add(second);
    Wait(7);
    EXPECT_FALSE(first.isShown);

    Upgrade();
    Wait(5.9);
    EXPECT_FALSE(first.isShown);
    Wait(0.2);
    EXPECT_TRUE(first.isShown && second.isShown);
    Wait(4);
    EXPECT_FALSE(first.isShown);
    Wait(6.1);
    EXPECT_TRUE(first.isShown);

    Screens().ShowScreen("CardsCollectionScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    Wait(0.1);
    EXPECT_FALSE(first.isShown || second.isShown);
}

TEST_F(Reminders, ADiscardedReminderAndADestroyedMarkerAreLeftAlone) {
    Marker marker;
    auto doomed = std::make_unique<Marker>();
    Add(marker);
    Add(*doomed);
    // Destroyed while still registered: the reminder that follows must reach the remaining marker
    // without touching this one.
    doomed.reset();
    Upgrade();
    WaitUntil([&] { return marker.isShown; });

    BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
    EXPECT_FALSE(marker.isShown);
    const int calls = marker.calls;
    // Longer than the ten seconds or so between two pulses in the test above, so a reminder still
    // alive would have changed the count.
    Wait(12);
    EXPECT_EQ(marker.calls, calls);
}

TEST_F(Reminders, RenovatingIsPointedOutFromTheSecondRestaurantOnUntilThePlayerLooks) {
    Marker marker;
    Get<IReminderService>().AddReminder(EReminderType::Renovate, marker);
    const RetaurantConfiguration& restaurant = *Get<ILevelService>().CurrentLevelConfigurationData();
    for (const FoodMakerBaseData& maker : restaurant.FoodCreatorDatas()) {
        for (int level = 0; level < restaurant.MaxLevel(); ++level) {
            Get<IUpgradeService>().UpgradeFoodMaker(maker.FoodType());
        }
    }
    Wallet().AddCoinWithoutBooster({1, 0});
    EXPECT_FALSE(marker.isShown);

    // The same coin that does nothing in the first restaurant brings the marker up in the second,
    // with no Wait between.
    PretendToBeIn(1);
    Wallet().AddCoinWithoutBooster({1, 0});
    EXPECT_TRUE(marker.isShown);
    BroadcastEvent<EEventType::OnScreenOpened>(Get<IEvent>(), ScreenNames::RENOVATE);
    EXPECT_FALSE(marker.isShown);
}

/// The packaged weekly festival is running when the fixture's clock starts.
using FestivalReminder = CollectingFixture;

TEST_F(FestivalReminder, ComesEveryTwoMinutesOnceTheViewIsClearUntilThePlayerHasBeen) {
    StartIn(1);
    WaitUntil([&] { return Get<IFestivalService>().FestivalState() == EFestivalState::Active; });
    Marker marker;
    Get<IReminderService>().AddReminder(EReminderType::FestivalButton, marker);
    Screens().ShowScreen("CardsCollectionScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    Wait(125);
    EXPECT_FALSE(marker.isShown);
    Screens().ClearScreens(false);
    Wait(9);
    EXPECT_TRUE(marker.isShown);
    Wait(2);
    EXPECT_FALSE(marker.isShown);

    BroadcastEvent<EEventType::OnRequestLoadFestival>(Get<IEvent>());
    // The visit must be in storage before Restart, or the next run would not know of it.
    WaitUntil([&] { return Get<IStorage>().GetValue("EntFes", false); });
    Restart();
    Marker later;
    Get<IReminderService>().AddReminder(EReminderType::FestivalButton, later);
    Wait(125);
    EXPECT_EQ(later.calls, 0);
}

} // namespace

} // namespace Pellory
