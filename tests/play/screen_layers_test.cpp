#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_probe.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/hud/flying_icons.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

/// What is drawn in front of what, as screens come and go.
class ScreenLayersTest : public HudFixture {
protected:
    static Sorting DrawnAt(const SceneObject& object) { return object.GetBehaviourInParents<Canvas>()->DrawOrder(); }

    bool ShowsText(std::string_view text) const {
        return std::ranges::any_of(UiProbe::VisibleLabels(GetEngine()),
                                   [&](const UiProbe::Text& label) { return label.text == text; });
    }
};

TEST_F(ScreenLayersTest, CoinsFlyUnderAPopupThatOpensOnTheirWay) {
    StartIn(2);
    RaiseStations(5);
    Away(TimeSpan::FromMinutes(90));
    Wait(0.5);
    Tap("collectButton");
    Tap("MainMenuScreen/renovateButton");
    Wait(0.2);
    const SceneObject& popup = *GetEngine().Root().Find("ScreenCanvas/RenovatePopUp");
    const SceneObject& flight = GetEngine().Root().GetBehaviourInChildren<FlyingIcons>()->Object();
    int flying = 0;
    for (const std::unique_ptr<SceneObject>& coin : flight.Children()) {
        if (coin->IsActiveInHierarchy()) {
            ++flying;
            EXPECT_LT(DrawnAt(*coin), DrawnAt(popup));
        }
    }
    EXPECT_GT(flying, 0);
}

TEST_F(ScreenLayersTest, TheNewRestaurantIsGreetedOnlyOnceTheRenovationHasFadedAway) {
    StartIn(2);
    RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
    Fund(Get<IRestaurantsService>().QuestCurrencyAmount());
    Tap("MainMenuScreen/renovateButton");
    Tap("RenovatePopUp/completeButton");
    WaitUntil([&] { return ShowsText("Renovating"); });
    for (int frame = 0; ShowsText("Renovating"); ++frame) {
        ASSERT_LT(frame, 10 * WindowlessHost::FRAMES_PER_SECOND);
        EXPECT_FALSE(ShowsText("New restaurant!")) << "at frame " << frame;
        Session().StepFrame();
    }
    WaitUntil([&] { return ShowsText("New restaurant!"); }, 2);
    Tap("NewLevelUnlockedScreen/confirmButton");
    EXPECT_EQ(State().restaurant, 2);
}

} // namespace
} // namespace Pellory::Testing
