/*
 * Exercises the stack of screens: opening, closing, dimming, input and the notices sent on the
 * way. Hud is opened first in every test, and A and B are pop-ups made from the same template.
 * Tests compare the names in the stack and the notices heard since the last reading, and step half
 * a second to let animations end. Callbacks that open a screen during a close get special
 * attention, as they change the stack while it is being worked on.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/presentation/ui/sprite_black_panel.h"
#include "tests/support/screen_fixture.h"

namespace Orvane::Testing {
namespace {

using ::testing::ElementsAre;
using EAct = EPreviousScreenAct;

class TestScreen final : public BaseScreenItem {
public:
    std::string_view ScreenName() const override { return Object().Name(); }
    bool HasBlackScreen() const override { return ScreenName() != "Hud"; }
    void InjectProperties(IServiceProvider& services) override { services.SetProperties(event); }

    IEvent* event = nullptr;
    int clicks = 0;
    int refreshes = 0;

private:
    void RefreshTexts() override { ++refreshes; }
    void Configure(const JsonView&) override {
        Part<Button>("button")->Clicked.Add({this, [this] { ++clicks; }});
    }
};

class ScreenStack : public ScreenFixture {
protected:
    void SetUp() override {
        setup.files = {{"stack_test.set.json", R"({
            "TestPopup": {"use": "Stage", "TestScreen": {}, "children": [{"name": "button", "Button": {}}]},
            "Hud": {"use": "TestPopup", "Animation": null}, "A": {"use": "TestPopup"}, "B": {"use": "TestPopup"},
            "NoToast": {}})"},
                       {"tables/UIMainConfig.json", R"({
            "_screenItems": [{"_screenKey": "Hud"}, {"_screenKey": "A"}, {"_screenKey": "B"}],
            "_mainCanvasPrefab": "MainCanvas", "_screenCanvasPrefab": "ScreenCanvas", "_popupPrefab": "NoToast",
            "_screenBlackPanelPrefab": "DimPanel", "_screenLockPanelPrefab": "LockPanel"})"},
                       {"LocalizationData_Fr.stack_test.json", R"({"_termList": {}})"}};
        Start();
        hud = Screens().ShowScreen<TestScreen>("Hud", ECanvasType::MainCanvas, EAct::None);
        // Discards the notices of opening Hud, so each test hears only its own.
        Heard();
    }

    void AddServices(ServiceCollection& services) override {
        ScreenFixture::AddServices(services);
        GetEngine().Behaviours().Add<TestScreen>("TestScreen");
    }

    TestScreen* Show(std::string_view name, EAct act = EAct::None, Action<> onClose = nullptr) {
        return Screens().ShowScreen<TestScreen>(name, ECanvasType::ScreenCanvas, act, std::move(onClose));
    }

    Action<> Opener(const char* name) {
        // Keeps the bare pointer, so name must outlive the callback; the tests pass literals.
        return Action<>::Unowned([this, name] { Show(name); });
    }

    std::string Stack() const {
        std::string names;
        for (int i = 0; i < Screens().OpenScreenCount(); ++i) {
            names.append(i > 0 ? " " : "").append(Screens().ScreenAt(i)->ScreenName());
        }
        return names;
    }

    std::vector<std::string> Heard() const { return Get<RecordingUIHandler>().TakeHeard(); }
    Image& Dim() const { return Part<Image>("ScreensBlackScreen"); }
    void TapMiddle() const { Host().Tap({270, 480}); }

    TestScreen* hud = nullptr;
};

TEST_F(ScreenStack, APopupDimsTheScreenClosesByBackAndWhatItsCallbackOpensStays) {
    EXPECT_EQ(Show("A", EAct::None, Opener("B"))->event, &Get<IEvent>());
    Step(0.5);
    EXPECT_FLOAT_EQ(Dim().GetColor().a, 0.75f);
    EXPECT_THAT(Heard(), ElementsAre("hide Hud", "open A"));

    // Closing A runs its callback while the close is under way: B is open before A reports its
    // close, so the dim panel stays on.
    Host().Back();
    Step(0.5);
    EXPECT_EQ(Stack(), "Hud B");
    EXPECT_FALSE(Find("A").IsActiveSelf());
    EXPECT_TRUE(Dim().IsRunning());
    EXPECT_THAT(Heard(), ElementsAre("hide Hud", "open B", "close A"));

    Host().Back();
    Step(0.5);
    // With Hud alone left, Back closes nothing and is reported as "last".
    Host().Back();
    EXPECT_EQ(Stack(), "Hud");
    EXPECT_FALSE(Dim().IsRunning());
    EXPECT_THAT(Heard(), ElementsAre("close B", "show Hud", "last"));
}

TEST_F(ScreenStack, AScreenReopenedByItsOwnCloseCallbackStaysUsable) {
    TestScreen* screen = Show("A", EAct::None, Opener("A"));
    // The callback shows A again while A itself is closing. The fade out must not finish on the
    // reopened screen, or it would end up invisible or deaf to taps.
    Screens().CloseScreen("A", true);
    Step(1);
    TapMiddle();
    EXPECT_EQ(Stack(), "Hud A");
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(screen->Object().Opacity(), 1);
}

TEST_F(ScreenStack, ClearingKeepsWhatACallbackOpens) {
    Show("A", EAct::None, Opener("B"));
    Screens().ClearScreens(false);
    EXPECT_EQ(Stack(), "Hud B");
    EXPECT_FALSE(Find("A").IsActiveSelf());

    Heard();
    // B has no callback of its own, so this time nothing new opens. With false Hud survives the
    // clearing, with true it goes too.
    Screens().ClearScreens(false);
    EXPECT_THAT(Heard(), ElementsAre("force B", "show Hud"));
    Screens().ClearScreens(true);
    EXPECT_EQ(Stack(), "");
}

TEST_F(ScreenStack, EachActTreatsThePreviousScreenItsOwnWay) {
    const std::tuple<EAct, const char*, bool, const char*> cases[] = {
        {EAct::None, "Hud A B", true, "hide A"},
        {EAct::Queue, "Hud A B", false, "hide A"},
        {EAct::Close, "Hud B", false, "close A"},
        {EAct::ForceClose, "Hud B", false, "force A"},
    };
    for (const auto& [act, stack, staysActive, notification] : cases) {
        SCOPED_TRACE(EnumName(act));
        // Hud stays in the stack although Close is asked for, so each round starts from "Hud A".
        Show("A", EAct::Close);
        Heard();
        Show("B", act);
        Step(0.5);
        EXPECT_EQ(Stack(), stack);
        // Tells None from Queue: their stacks and notices match, but a queued screen is switched
        // off.
        EXPECT_EQ(Find("A").IsActiveSelf(), staysActive);
        EXPECT_THAT(Heard(), ElementsAre(notification, "open B"));
        Screens().ClearScreens(false);
    }
}

TEST_F(ScreenStack, AQueuedScreenComesBackVisible) {
    TestScreen* screen = Show("A");
    Show("B", EAct::Queue);
    Step(0.5);
    Screens().CloseScreen("B", true);
    // Tapped without a step in between, so the returning screen must take input at once.
    TapMiddle();
    EXPECT_EQ(screen->Object().Opacity(), 1);
    EXPECT_EQ(screen->clicks, 1);
}

TEST_F(ScreenStack, ASecondCopyClosesWithTheFirstAndIsDestroyed) {
    // Handles instead of pointers, because a handle turns false when its object is destroyed, and
    // the copy is. The first instance is kept and shown again.
    const Handle<TestScreen> first = Show("A");
    const Handle<TestScreen> copy = Show("A");
    EXPECT_NE(first, copy);
    Screens().CloseScreen("A", true);
    Step(0.5);
    EXPECT_EQ(Stack(), "Hud");
    EXPECT_FALSE(copy);
    EXPECT_EQ(first, Show("A"));
}

TEST_F(ScreenStack, NeitherAClosingScreenNorALockedOneTakesInput) {
    TestScreen* screen = Show("A");
    Step(0.5);
    Get<IUIOperation>().LockAllInputs(true);
    TapMiddle();
    Host().Back();
    EXPECT_EQ(Stack(), "Hud A");

    Get<IUIOperation>().UnlockAllInputs(true);
    Host().Back();
    // A is still active while it closes, yet the tap reaches neither it nor Hud below.
    TapMiddle();
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(screen->clicks + hud->clicks, 0);

    Step(0.5);
    TapMiddle();
    EXPECT_EQ(hud->clicks, 1);
}

TEST_F(ScreenStack, ADimPanelTurnedRoundReportsItsFadeOutOnce) {
    SceneObject& object = GetEngine().CreateObject("Dim");
    const auto& sprite = object.AddBehaviour<SpriteRenderer>();
    auto& panel = object.AddBehaviour<SpriteBlackPanel>();
    int doneCount = 0;
    const auto count = Action<>::Unowned([&] { ++doneCount; });
    panel.Initialization("Dim");
    panel.ShowIn(0.2f);
    Step(0.3);
    panel.FadeOut(1, count);
    // Half of a one-second fade from 0.75 leaves 0.375. Turning round then reports the broken-off
    // fade at once, and the finished one adds the second report.
    Step(0.5);
    EXPECT_NEAR(sprite.GetColor().a, 0.375f, 0.02f);

    panel.ShowIn(0.2f);
    EXPECT_EQ(doneCount, 1);
    panel.FadeOut(0.2f, count);
    Step(1);
    EXPECT_EQ(doneCount, 2);
    EXPECT_FALSE(panel.Activation());
}

TEST_F(ScreenStack, EveryMadeScreenSetsItsTextsAgainOnAChangeOfLanguage) {
    TestScreen* open = Show("A");
    TestScreen* closed = Show("B");
    // B is closed but kept, and it still gets new texts, so it is not stale when shown again. The
    // repeated change to French adds no refresh.
    Screens().CloseScreen("B", false);
    Step(0.5);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    for (const TestScreen* screen : {hud, open, closed}) {
        EXPECT_EQ(screen->refreshes, 1) << screen->ScreenName();
    }
}

TEST_F(ScreenStack, AnUnknownNameIsReportedAndChangesNothing) {
    const Log::Capture log;
    // The act concerns the previous screen, but with no new screen to show it is not carried out
    // and the stack is left as it was.
    EXPECT_EQ(Show("Nowhere", EAct::ForceClose), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere not found"));
    EXPECT_EQ(Stack(), "Hud");
    EXPECT_FALSE(Dim().IsRunning());
}

} // namespace
} // namespace Orvane::Testing
