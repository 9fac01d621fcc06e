/*
 * Checks when the rating prompt opens: on the main screen, not over another one, and once per
 * restaurant. Tests cause the question either by winning a star or by calling ShowRateUs, hold
 * another screen open to make it wait, then use CloseAll to return and Decline to dismiss it.
 */
#include "game/services/abstraction/i_rate_us_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr std::string_view RATE_US = "RateUsScreen";

/// The third restaurant, where a rating is first asked for, with stations one level short of a star.
class RateUsTest : public HudFixture {
protected:
    void SetUp() override {
        StartIn(3);
        RaiseStations(9);
        Fund(CurrencyCarrier(1.0, 3));
    }

    /// Back to the main screen, then as long as a player takes to notice the prompt.
    void CloseAll() const {
        // Stops as soon as the prompt is up, since another back could close the very screen that
        // the tests look for.
        while (State().screens.size() > 1 && !IsOpen(RATE_US)) {
            Run("back");
            Wait(0.5);
        }
        Wait(1);
    }

    void Decline() const {
        Tap("RateUsScreen/cancelButton");
        Wait(1);
    }
};

TEST_F(RateUsTest, AStarWonInAPopupAsksOnceThePlayerIsBackOnTheMainScreen) {
    OpenStation();
    Tap("FoodMakerUpgradeScreen/upgradeButton");
    Wait(1);
    EXPECT_EQ(State().stations[0].stars, 1);
    EXPECT_FALSE(IsOpen(RATE_US)) << "The prompt came over the popup in the middle of upgrading";
    // Upgrading goes on past the star, and the popup must stay in front.
    Tap("FoodMakerUpgradeScreen/upgradeButton");
    Wait(1);
    EXPECT_TRUE(IsOpen("FoodMakerUpgradeScreen"));

    CloseAll();
    EXPECT_EQ(State().screens, (std::vector<std::string>{"MainMenuScreen", std::string(RATE_US)}));
    Decline();
    OpenStation(1);
    Tap("FoodMakerUpgradeScreen/upgradeButton");
    CloseAll();
    EXPECT_FALSE(IsOpen(RATE_US)) << "Asked twice in one restaurant";
}

TEST_F(RateUsTest, AQuestionThatCameOverAnotherScreenWaitsForItAndIsAskedOnce) {
    for (const std::string_view button : {"MainMenuScreen/shopButton", "MainMenuScreen/upgradeButton"}) {
        SCOPED_TRACE(button);
        // The first round used up this restaurant's question, so the second needs a new restaurant
        // before it can ask.
        if (button != "MainMenuScreen/shopButton") {
            Get<ILevelService>().UnlockNextLevel();
            Restart();
            CloseAll();
        }
        Tap(button);
        Wait(1);
        Get<IRateUsService>().ShowRateUs();
        Get<IRateUsService>().ShowRateUs();
        Wait(1);
        EXPECT_FALSE(IsOpen(RATE_US));
        CloseAll();
        EXPECT_EQ(std::ranges::count(State().screens, RATE_US), 1);
        Decline();
        EXPECT_EQ(State().screens.size(), 1);
    }
}

TEST_F(RateUsTest, AQuestionWaitingThroughARenovationIsTheNextRestaurantsOwn) {
    RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
    Fund(Get<IRestaurantsService>().QuestCurrencyAmount() * 2);
    CloseAll();
    // Raising the stations wins stars, so the prompt may already be here; declining it uses up
    // this restaurant's question.
    if (IsOpen(RATE_US)) {
        Decline();
    }
    Tap("renovateButton");
    Wait(0.5);
    // The first star of the next restaurant is never won behind the renovation; one won here waits like this.
    Get<IRateUsService>().ShowRateUs();
    Wait(0.5);
    EXPECT_FALSE(IsOpen(RATE_US));
    Tap("completeButton");
    WaitUntil([&] { return IsOpen("NewLevelUnlockedScreen"); });
    EXPECT_FALSE(IsOpen(RATE_US)) << "It came over the greeting";
    // StartIn(3) is index 2, so 3 is the next restaurant. The waiting question is asked there and
    // counts as that restaurant's one, which is why the call after Decline brings nothing.
    EXPECT_EQ(State().restaurant, 3);
    Tap("confirmButton");
    Wait(1);
    EXPECT_EQ(State().screens, (std::vector<std::string>{"MainMenuScreen", std::string(RATE_US)}));
    Decline();
    Get<IRateUsService>().ShowRateUs();
    Wait(1);
    EXPECT_FALSE(IsOpen(RATE_US)) << "Asked twice in the next restaurant";
}

} // namespace
} // namespace Pellory::Testing
