/*
 * Exercises the shared widgets in a running engine, through simulated taps and drags and through
 * stepped time. The fixture registers the behaviours and starts the engine; tests then open a
 * piece under the screen canvas or make it on its own, act on it and read labels, states or the
 * shared call counter. Results that depend on time are checked on both sides of the moment they
 * change.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_probe.h"
#include "game/ui/widgets/first_loading.h"
#include "game/ui/widgets/sprite_button.h"
#include "game/ui/widgets/tab_controller.h"
#include "game/ui/widgets/timer_bar.h"
#include "game/ui/widgets/widget_behaviours.h"
#include "tests/support/screen_fixture.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;

class Widgets : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        setup.fixtures = "tests/game/ui/fixtures";
        setup.files = {{"TestBox.json", R"({"SpriteRenderer": {"sprite": "icons/gift"}, "SpriteButton": {}})"}};
        Start();
    }

    void AddServices(ServiceCollection& services) override {
        ScreenFixture::AddServices(services);
        RegisterWidgetBehaviours(GetEngine().Behaviours());
    }

    // Places the piece under the screen canvas, whereas Make instantiates it without a parent and
    // returns the behaviour, which the template must have.
    SceneObject& Open(std::string_view name) const { return GetEngine().Instantiate(name, &Find("ScreenCanvas")); }

    template <class T>
    T& Make(std::string_view name) const {
        return *GetEngine().Instantiate(name).GetBehaviour<T>();
    }

    // Each action refers to this fixture and raises the same counter, so the tests compare totals
    // over several widgets or runs.
    Action<> Count() {
        return Action<>::Unowned([this] { ++calls; });
    }

    int calls = 0;
};

TEST_F(Widgets, TheKitDrawsWithoutErrorsAndItsTextsFit) {
    // Compared with the count at the end, so only errors raised by these pieces matter.
    const int errors = Log::ErrorCount();
    for (const char* name : {"GalleryPopup", "GalleryPage", "FirstLoading"}) {
        SceneObject& piece = Open(name);
        Host().Step(0.05, true);
        for (const UiProbe::Text& text : UiProbe::VisibleLabels(GetEngine())) {
            EXPECT_FALSE(text.isClipped) << text.object->Path();
        }
        // Removed so that the next round probes the labels of its own piece only.
        piece.Destroy();
    }
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(Widgets, ATermFollowsTheLanguage) {
    Open("GalleryPopup");
    EXPECT_EQ(Part<Label>("GalleryPopup/title").Text(), "Loading");
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    EXPECT_EQ(Part<Label>("GalleryPopup/title").Text(), Get<ILocalize>().GetTermTranslation("Loading"));
    // Guards the check above, which a missing translation could pass by returning the term itself.
    EXPECT_NE(Part<Label>("GalleryPopup/title").Text(), "Loading");
}

TEST_F(Widgets, TabsSwitchPagesAndTheSelectedOneIgnoresTaps) {
    Open("GalleryPopup");
    std::vector<int> selected;
    TabController& tabs = Part<TabController>("tabs");
    tabs.Initialization(Action<int>::Unowned([&](int index) { selected.push_back(index); }));
    tabs.SelectFirstTab();
    Tap("rowsTab");
    Tap("tilesTab");
    // Selecting the first tab reports 0, the tap on the already selected rows tab reports nothing,
    // and the tiles tab reports 1.
    EXPECT_THAT(selected, ElementsAre(0, 1));
    EXPECT_FALSE(Find("rows").IsActiveSelf());
    EXPECT_TRUE(Find("tiles").IsActiveSelf());
}

TEST_F(Widgets, AnOpenDropdownTakesTheNextTap) {
    Open("GalleryPopup");
    Tap("language");
    // The switch starts on. This tap only closes the open list, so the switch is still on
    // afterwards, and the same tap repeated turns it off.
    Tap("switch");
    EXPECT_FALSE(Part<Dropdown>("language").IsOpen());
    EXPECT_TRUE(Part<Toggle>("switch").IsOn());
    Tap("switch");
    EXPECT_FALSE(Part<Toggle>("switch").IsOn());

    Tap("language");
    Step(0.3);
    Tap("option1");
    EXPECT_EQ(Part<Dropdown>("language").Value(), 1);
    EXPECT_EQ(Part<Label>("language/caption").Text(), "Français");
}

TEST_F(Widgets, ToastsClimbWrapAndHideThemselves) {
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        Get<IToast>().ShowToast("Hello", EToastPlace::Down, 1.5f);
        heights.push_back(Find("ScreenCanvas").Children().back()->Position().y);
    }
    // Each toast sits 70 above the one before, and the fourth starts again at the lowest place.
    EXPECT_THAT(heights, ElementsAre(-550, -480, -410, -550));
    Step(1.4);
    // Four calls leave three labels, because the fourth toast takes the place of the first.
    EXPECT_EQ(UiProbe::VisibleLabels(GetEngine()).size(), 3u);
    Step(0.2);
    EXPECT_TRUE(UiProbe::VisibleLabels(GetEngine()).empty());
}

TEST_F(Widgets, AToastShownAgainStaysItsFullTimeFromThen) {
    const auto shows = [&] { return UiProbe::VisibleLabels(GetEngine()).size() == 1u; };
    Get<IToast>().ShowToast("Unlocks in restaurant 4", 1.5f);
    Step(1.0);
    Get<IToast>().ShowToast("Unlocks in restaurant 4", 1.5f);
    // Now 2.4 seconds have passed: beyond the first showing's end at 1.5, but short of the
    // second's at 1.0 + 1.5 = 2.5. The single label also shows that the same text is not stacked.
    Step(1.4);
    EXPECT_TRUE(shows()) << "The first showing's end took the second one away";
    Step(0.2);
    EXPECT_FALSE(shows());
}

TEST_F(Widgets, TheSplashWaitsAtItsMarkForTheLevel) {
    // The splash destroys itself when it is done; the handle then turns false where a plain
    // pointer would dangle.
    const Handle<FirstLoading> splash = &Make<FirstLoading>("FirstLoading");
    splash->Initialization(Get<ILocalize>(), Count());
    Step(0.1);
    EXPECT_EQ(Part<Label>("FirstLoading/percent").Text(), "03%");
    Step(10);
    // The tolerance spans 0.799 to 0.911, which covers the marks from 80 to 91 percent. However
    // long it waits, the callback does not come before LoadLevelDone.
    EXPECT_NEAR(Part<Image>("FirstLoading/fill").FillAmount(), 0.855f, 0.056f);
    EXPECT_EQ(calls, 0);

    splash->LoadLevelDone();
    Step(1);
    EXPECT_FALSE(splash);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, TheSplashPutsThePercentSignWhereTheLanguageDoes) {
    // The number waits at a mark between 80 and 91.
    const std::pair<ELanguageType, const char*> cases[] = {{ELanguageType::En, "[89][0-9]%"},
                                                           {ELanguageType::Fr, "[89][0-9]\u00A0%"}};
    for (const auto& [language, text] : cases) {
        Get<ILocalize>().ChangeLanguage(language);
        const Handle<FirstLoading> splash = &Make<FirstLoading>("FirstLoading");
        splash->Initialization(Get<ILocalize>(), Count());
        Step(3);
        EXPECT_THAT(Part<Label>("FirstLoading/percent").Text(), ::testing::MatchesRegex(text));
        // The step after Destroy lets the old splash go, so that the next lookup by the same path
        // finds the new one.
        splash->Object().Destroy();
        Step(0.1);
    }
}

TEST_F(Widgets, ATimerBarCallsBackOnceAndMayBeRestartedFromThere) {
    TimerBar& bar = Make<TimerBar>("TimerBar");
    // The bar is updated by hand after each frame, in place of an owner that would do so.
    const auto run = [&](int frames) {
        while (frames-- > 0) {
            StepFrame();
            bar.UpdateTask();
        }
    };
    // A length of 0 ends at the first update, and its callback starts a second countdown of one
    // second. Ending the first must not wipe out the one just started.
    bar.SetValue(0, Action<>::Unowned([&] { bar.SetValue(1, Count(), false); }), false);
    run(40);
    EXPECT_TRUE(bar.IsRunning());
    // The forty frames are less than one second but more than half of it, so halving the end time
    // puts it in the past and the bar ends within the next frames.
    bar.DivideEndTime(2);
    run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar.IsRunning());

    bar.SetValue(0, Count(), true);
    // Disabling comes before the first update, so the countdown's callback is dropped and the
    // count stays at 1.
    bar.Disable();
    run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, ATimerBarDividedByNothingEndsAtOnce) {
    TimerBar& bar = Make<TimerBar>("TimerBar");
    // Plain division of 60 would give infinity, 0 and NaN. The first and last would never be
    // reached by a comparison with the elapsed time, yet each divisor must end the bar and call
    // back once.
    for (const float divisor : {0.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        bar.SetValue(60, Count(), false);
        bar.DivideEndTime(divisor);
        StepFrame();
        bar.UpdateTask();
        EXPECT_FALSE(bar.IsRunning()) << divisor;
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(Widgets, ASpriteButtonIgnoresDragsAndTapsWhileOff) {
    SpriteButton& button = Make<SpriteButton>("TestBox");
    button.OnClick().Add(Count());
    Host().Press(ScreenPoint("TestBox"));
    // The pointer is released 20 away from where it was pressed, which makes the gesture a drag.
    Host().Move(ScreenPoint("TestBox") + Vector2(0, 20));
    Host().Release();
    EXPECT_EQ(calls, 0);

    Tap("TestBox");
    button.SetInteractive(false);
    Tap("TestBox");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Pellory
