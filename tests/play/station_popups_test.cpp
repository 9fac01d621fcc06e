/*
 * Plays the popups that unlock and upgrade a station, by taps, holds and releases on their
 * buttons. Most tests first open a working station at level 1 with a chosen amount of coins, then
 * let time pass and read the level from the game's state. They check that a tap counts once, that
 * a hold repeats until it is released or the popup closes, and that the popup stays within the
 * screen.
 */
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr std::string_view UPGRADE = "FoodMakerUpgradeScreen/upgradeButton";
// A base value of 1 in unit 2, which is 1 * 1000^2, a million coins.
const CurrencyCarrier PLENTY(1.0, 2);

class StationPopupsTest : public HudFixture {
protected:
    void OpenWorkingStation(CurrencyCarrier coins) {
        StartIn(1);
        RaiseStations(1);
        Fund(coins);
        OpenStation();
    }

    int Level() const { return State().stations[0].level; }
};

TEST_F(StationPopupsTest, UnlockingNeedsItsPriceAndTakesItOnce) {
    StartIn(2);
    OpenStation(1);
    Tap("unlockButton");
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(State().stations[1].level, 0);

    const CurrencyCarrier price = Get<IFoodService>().GetFoodMakerUnlockPrice(State().stations[1].food);
    Fund(price * 2);
    // The point is kept because the first tap closes the popup. The second then lands on the same
    // spot, where it must not pay again.
    const Vector2 button = FindTarget(Targets(), "unlockButton")->point;
    Session().Tap(button);
    Session().Tap(button);
    EXPECT_EQ(State().stations[1].level, 1);
    EXPECT_FALSE(IsOpen("FoodMakerUnlockScreen"));
    EXPECT_TRUE(Wallet().HaveCoin(price));
    // Twice the price was funded, so one price must be left: enough for it, but not for 1% more.
    EXPECT_FALSE(Wallet().HaveCoin(price * 1.01f));
}

TEST_F(StationPopupsTest, ATapUpgradesOnceAndHoldingRepeatsUntilRelease) {
    OpenWorkingStation(PLENTY);
    Tap(UPGRADE);
    Wait(1);
    EXPECT_EQ(Level(), 2);

    Press(UPGRADE);
    Wait(1);
    Session().Release();
    Wait(1);
    // The tap led to level 2 and one second of holding adds seven more. The wait after the release
    // must add none.
    EXPECT_EQ(Level(), 9);
    EXPECT_TRUE(Shows("Level 9"));
}

TEST_F(StationPopupsTest, HoldingEndsWhenThePopupClosesEvenOnTheFirstUpgrade) {
    OpenWorkingStation(PLENTY);
    Press(UPGRADE);
    Wait(0.6);
    Run("back");
    const int level = Level();
    Wait(1);
    EXPECT_EQ(Level(), level);
    Session().Release();

    OpenStation();
    // Closes the popup from within the upgrade's own event, so the hold loses its popup in the
    // middle of its first step. Exactly one level may be gained.
    const auto closePopup = [this](EFoodType, int) { Get<IScreenStack>().ClearScreens(false); };
    ListenToEvent<EEventType::OnDeviceUpgraded>(Get<IEvent>(), Action<EFoodType, int>::Unowned(closePopup));
    Press(UPGRADE);
    Wait(1);
    EXPECT_EQ(Level(), level + 1);
}

TEST_F(StationPopupsTest, AHoldThatBeginsWithoutCoinsUpgradesOnceTheyArrive) {
    OpenWorkingStation(CurrencyCarrier::Zero());
    Press(UPGRADE);
    Wait(0.6);
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Level(), 1);
    // The button has been held down all along; the coins alone must set the upgrades going.
    Fund(PLENTY);
    Wait(0.3);
    EXPECT_GT(Level(), 2);
}

TEST_F(StationPopupsTest, TheWayToTheTopPaysGemsAndUnlocksTheFooterButtonByButton) {
    OpenWorkingStation(PLENTY);
    const auto& flags = Get<IUserInterfaceService>();
    while (Level() < Get<IUpgradeService>().FoodCreatorMaxLevel()) {
        Tap(UPGRADE);
        ASSERT_EQ(flags.IsUpgradeButtonUnlocked(), Level() >= 3);
        ASSERT_EQ(flags.IsRenovateButtonUnlocked(), Level() >= 16);
        ASSERT_EQ(flags.Is2xButtonUnlocked(), Level() >= 18);
    }
    const int stars = State().stations[0].stars;
    // Star n pays n gems, so three stars make 1 + 2 + 3 = 6, which is 3 * 4 / 2.
    EXPECT_EQ(State().gems, stars * (stars + 1) / 2);
    Tap(UPGRADE);
    EXPECT_EQ(Level(), Get<IUpgradeService>().FoodCreatorMaxLevel());
    EXPECT_TRUE(Shows("Max level"));

    Restart();
    for (const char* button : {"bar/upgradeButton", "bar/renovateButton", "bar/2xButton"}) {
        EXPECT_TRUE(CanTap(button)) << button;
    }
}

TEST_F(StationPopupsTest, ThePopupStaysOnScreenWhereverTheStationIsAndATapBesideItClosesIt) {
    OpenWorkingStation(PLENTY);
    auto& popup = *Get<IScreenStack>().FindScreenInStack<FoodMakerUpgradeScreen>(FoodMakerUpgradeScreen::SCREEN_NAME);
    SceneObject& panel = *popup.Object().Find("panel");
    const Rect screen = GetEngine().GetSystem<CanvasSystem>().Area();
    // Positions at and far beyond the edges, where a panel placed right at the station would stick
    // out.
    for (const Vector2 station :
         {Vector2(-5.4f, 0.0f), Vector2(5.4f, 9.0f), Vector2(0.0f, -30.0f), Vector2(0.0f, 30.0f)}) {
        popup.SetData(EFoodType::Donut, station, false);
        Wait(0.1);
        const Rect rect = RectTransform::Of(panel).LocalRect();
        EXPECT_TRUE(screen.Contains(panel.Position() + rect.min) && screen.Contains(panel.Position() + rect.max))
            << station.x << ", " << station.y;
    }
    Session().Tap({10.0f, 600.0f});
    EXPECT_FALSE(IsOpen("FoodMakerUpgradeScreen"));
}

} // namespace
} // namespace Pellory::Testing
