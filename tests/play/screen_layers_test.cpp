#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_probe.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/hud/flying_icons.h"
#include "game/ui/popups/loading_screen.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

/// The most that the loading screen's backdrop may hide of the greeting beneath, once its title has gone.
constexpr float MOST_OPAQUE_FADE = 0.9f;

/// What is drawn in front of what, as screens come and go.
class ScreenLayersTest : public HudFixture {
protected:
    static Sorting DrawnAt(const SceneObject& object) { return object.GetBehaviourInParents<Canvas>()->DrawOrder(); }

    bool ShowsText(std::string_view text) const {
        return std::ranges::any_of(UiProbe::VisibleLabels(GetEngine()),
                                   [&](const UiProbe::Text& label) { return label.text == text; });
    }

    /// From the second restaurant, up to the loading screen of the third.
    const SceneObject& Renovate() {
        StartIn(2);
        RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
        Fund(Get<IRestaurantsService>().QuestCurrencyAmount());
        Tap("MainMenuScreen/renovateButton");
        Tap("RenovatePopUp/completeButton");
        WaitUntil([&] { return ShowsText("Renovating"); });
        return GetEngine().Root().GetBehaviourInChildren<LoadingScreen>()->Object();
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

TEST_F(ScreenLayersTest, TheRenovatingTitleNeverShowsOverTheNewRestaurantGreeting) {
    const SceneObject& loading = Renovate();
    // The greeting opens beneath the loading screen; only while that fades away could the two titles meet.
    int fadingFrames = 0;
    for (int frame = 0; loading.IsActiveSelf(); ++frame) {
        ASSERT_LT(frame, 10 * WindowlessHost::FRAMES_PER_SECOND);
        if (loading.WorldOpacity() < 1.0f) {
            ++fadingFrames;
            EXPECT_FALSE(ShowsText("Renovating")) << "at frame " << frame;
        }
        Session().StepFrame();
    }
    EXPECT_GT(fadingFrames, 0);
    WaitUntil([&] { return ShowsText("New restaurant!"); }, 2);
    Tap("NewLevelUnlockedScreen/confirmButton");
    EXPECT_EQ(State().restaurant, 2);
}

// Every frame shows a title: the renovation's, or the greeting's through a backdrop that has begun to clear.
TEST_F(ScreenLayersTest, NoBareBackdropShowsBetweenTheRenovatingTitleAndTheGreeting) {
    const SceneObject& loading = Renovate();
    for (int frame = 0; loading.IsActiveSelf(); ++frame) {
        ASSERT_LT(frame, 10 * WindowlessHost::FRAMES_PER_SECOND);
        const bool showsGreeting = ShowsText("New restaurant!") && loading.WorldOpacity() <= MOST_OPAQUE_FADE;
        EXPECT_TRUE(ShowsText("Renovating") || showsGreeting)
            << "at frame " << frame << ", the backdrop " << loading.WorldOpacity() << " opaque";
        Session().StepFrame();
    }
}

} // namespace
} // namespace Pellory::Testing
