/*
 * Drives the tutorial overlay over a small made-up screen and checks which buttons still take
 * taps, where the hand rests and what is left once the tutorial ends. SetUp starts the engine with
 * the screen, then creates the canvas from its template and hands it the services. Tests point the
 * canvas at an object, step a frame and read the hand or tap a button. A derived fixture swaps in
 * another tap clip to show that the hand's depth comes from that clip.
 */
#include "game/services/tutorial/tutorial_canvas.h"

#include <fstream>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/ui/widgets/widget_behaviours.h"
#include "tests/support/paths.h"
#include "tests/support/screen_fixture.h"

namespace Pellory {
namespace {

class TutorialCanvasTest : public Orvane::Testing::ScreenFixture {
protected:
    // The behaviours have to be registered before SetUp instantiates the templates that name them.
    void AddServices(ServiceCollection& services) override {
        ScreenFixture::AddServices(services);
        RegisterWidgetBehaviours(GetEngine().Behaviours());
        GetEngine().Behaviours().Add<TutorialCanvas>("TutorialCanvas");
    }

    void SetUp() override {
        // The objects differ in how they are sorted: a world sprite with order 5, a button without
        // a canvas of its own, one that has its own canvas with order 7, and a wide button whose
        // caption sits off centre.
        setup.files.emplace_back("Lesson.json", R"({"children": [
            {"name": "station", "SpriteRenderer": {"sprite": "foods/donut", "order": 5}},
            {"name": "interface", "Canvas": {}, "children": [
                {"name": "plain", "Rect": {"size": 100, "offset": [-200, 0]}, "Button": {}},
                {"name": "sorted", "Rect": {"size": 100, "offset": [200, 0]}, "Button": {}, "Canvas": {"order": 7}},
                {"name": "captioned", "Rect": {"size": [300, 100], "offset": [0, -200]}, "Button": {}, "children": [
                    {"name": "caption", "Rect": {"size": [100, 40], "offset": [-20, 0]}, "Label": {"text": "Go"}}]}]}]})");
        Start();
        GetEngine().Instantiate("Lesson");
        canvas = GetEngine().Instantiate(TutorialCanvas::TEMPLATE_NAME).GetBehaviour<TutorialCanvas>();
        canvas->Initialazation(Provider());
    }

    // The same object is both the hand's target and the only one lifted above the rest.
    void PointAt(std::string_view name, bool isInUI) const {
        canvas->SetArrowPosition(Find(name), isInUI, false, true, {&Find(name)});
        StepFrame();
    }

    // The listener refers to a local variable, so it has to go before the return. Clear drops the
    // button's other listeners too.
    bool TapReaches(std::string_view name) const {
        bool isClicked = false;
        Part<Button>(name).Clicked.Add(Action<>::Unowned([&] { isClicked = true; }));
        Tap(name);
        Part<Button>(name).Clicked.Clear();
        return isClicked;
    }

    TutorialCanvas* canvas = nullptr;
};

TEST_F(TutorialCanvasTest, OnlyTheBoldObjectCanBeTouchedAndTheHandFollowsIt) {
    PointAt("plain", true);
    EXPECT_TRUE(canvas->IsInTutorial());
    EXPECT_TRUE(TapReaches("plain"));
    EXPECT_FALSE(TapReaches("sorted"));

    // The finger rests inside the edge of the 100 pixels tall button that the hand comes from, as far as the tap lifts
    // it.
    Find("plain").SetLocalPosition({-300, 150});
    StepFrame();
    // The button's centre is at 150 and its top edge at 200; the finger rests 16 inside, at 184.
    // The hand followed the move without a new SetArrowPosition.
    EXPECT_EQ(Find("tutorialHand").Position(), Vector2(-300, 184));
    // With the third argument true the hand comes from below: the bottom edge at 100 plus 16 gives
    // 116.
    canvas->SetArrowPosition(Find("plain"), true, true, true, {&Find("plain")});
    StepFrame();
    EXPECT_EQ(Find("tutorialHand").Position(), Vector2(-300, 116));

    PointAt("sorted", true);
    EXPECT_FALSE(TapReaches("plain"));
    EXPECT_TRUE(TapReaches("sorted"));
}

TEST_F(TutorialCanvasTest, TheHandRestsInsideTheEdgeItComesFromAndPointsAcross) {
    struct Case {
        std::string_view target;
        EHandApproach approach;
        Vector2 finger;
        float rotation;
    };
    // From the side, the finger reaches in up to 8 pixels short of the caption, and never less far than 16.
    const std::vector<Case> cases = {
        {"plain", EHandApproach::FromAbove, {-200, 34}, 0},
        {"plain", EHandApproach::FromBelow, {-200, -34}, 180},
        {"plain", EHandApproach::FromLeft, {-234, 0}, 90},
        {"plain", EHandApproach::FromRight, {-166, 0}, -90},
        {"captioned", EHandApproach::FromLeft, {-78, -200}, 90},
        {"captioned", EHandApproach::FromRight, {38, -200}, -90},
    };
    for (const Case& row : cases) {
        canvas->SetArrowPosition(Find(row.target), true, row.approach, false, {&Find(row.target)});
        StepFrame();
        EXPECT_EQ(Find("tutorialHand").Position(), row.finger) << row.target << ' ' << EnumName(row.approach);
        EXPECT_EQ(Find("tutorialHand").LocalRotation(), row.rotation) << row.target << ' ' << EnumName(row.approach);
    }
}

TEST_F(TutorialCanvasTest, LiftedObjectsAreLeftAsTheyWereFound) {
    PointAt("station", false);
    EXPECT_EQ(Part<SpriteRenderer>("station").DrawOrder(), (Sorting{ESortingLayer::Overlay, 106}));
    // The canvas moves straight from one object to the next without being disabled, so each switch
    // has to restore the object before it.
    PointAt("sorted", true);
    PointAt("plain", true);
    canvas->SetArrowDisable();
    StepFrame();

    EXPECT_FALSE(canvas->IsInTutorial());
    EXPECT_EQ(Part<SpriteRenderer>("station").DrawOrder(), (Sorting{ESortingLayer::Default, 5}));
    EXPECT_EQ(Part<Canvas>("sorted").DrawOrder(), (Sorting{ESortingLayer::UI, 7}));
    // This button had no canvas, so one added to lift it must be gone again, while "sorted" keeps
    // its own.
    EXPECT_EQ(Find("plain").GetBehaviour<Canvas>(), nullptr);
    EXPECT_TRUE(TapReaches("plain"));
}

/// The same hand, with a tap that lifts it further.
class DeepTapTest : public TutorialCanvasTest {
protected:
    void SetUp() override {
        std::ifstream file(Orvane::Testing::SourceDir() / "assets/screens/TutorialCanvas.json");
        std::string text{std::istreambuf_iterator<char>(file), {}};
        // This has to match the keys in the asset character for character. If the clip is edited
        // there, the assertion below stops the test before replace is called with an invalid
        // position.
        const std::string tap = R"("keys": [[0, 12], [0.35, 0, "In"], [0.45, 0], [0.9, 12]])";
        ASSERT_NE(text.find(tap), std::string::npos);
        text.replace(text.find(tap), tap.size(), R"("keys": [[0, 30], [0.35, 0, "In"], [0.45, 0], [0.9, 30]])");
        // The changed template goes in under the asset's own path, before the base SetUp starts
        // the engine and loads it.
        setup.files.emplace_back("screens/TutorialCanvas.json", text);
        TutorialCanvasTest::SetUp();
    }
};

// The clip alone says how far the tap lifts the hand, and the finger rests that much deeper inside its control.
TEST_F(DeepTapTest, TheFingerRestsAsDeepAsTheTapLifts) {
    canvas->SetArrowPosition(Find("plain"), true, EHandApproach::FromAbove, false, {&Find("plain")});
    StepFrame();
    // A lift of 30 puts the finger 34 inside the top edge, 50 - 34 = 16; the usual lift of 12 puts
    // it 16 inside. The depth is the lift plus 4 in both cases.
    EXPECT_EQ(Find("tutorialHand").Position(), Vector2(-200, 16));
}

} // namespace

} // namespace Pellory
