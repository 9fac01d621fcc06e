/*
 * Drives buttons, lists, sliders and text fields with a simulated pointer, wheel and keyboard, and
 * checks which object gets each event. Tests show a tree from JSON, attach notes through Listen,
 * then press, move and release on the host. What was heard and what UiProbe reports as reachable
 * are compared with the expected names. The pointer works in window pixels with y down, while
 * rectangles use canvas units of half a pixel with y up, and the window's centre is (270, 480).
 */
#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Orvane::Testing {
namespace {

using ::testing::ElementsAre;

// The view is 400 units high and the content 2000, which leaves 1600 to scroll. Each button fills
// the view, so only one of them shows at either end.
constexpr const char* LIST = R"([{"name": "scroll", "Rect": {"size": 400}, "ScrollView": {}, "children": [
    {"name": "content", "Rect": {"anchor": "stretch-top"}, "Column": {}, "children": [
        {"name": "first", "Rect": {"size": 400}, "Button": {}, "Label": {"text": "One"}},
        {"Rect": {"size": [400, 1200]}},
        {"name": "last", "Rect": {"size": 400}, "Button": {}, "Label": {"text": "Two"}}]}]}])";

class Pointer : public UiFixture {
protected:
    Action<> Note(const char* what) {
        // The action keeps a pointer to the fixture without an owner to end it, so the fixture has
        // to outlive the objects it listens to.
        return Action<>::Unowned([this, what] { heard.emplace_back(what); });
    }

    Button& Listen(std::string_view path) {
        Button& button = Get<Button>(path);
        button.Pressed.Add(Note("down"));
        button.Released.Add(Note("up"));
        button.Clicked.Add(Note("click"));
        return button;
    }

    // Hands over the notes and empties the list, so each check sees only what has happened since
    // the last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Names of the objects a tap could reach right now, in the order the probe gives them.
    std::vector<std::string> Reachable() const {
        std::vector<std::string> names;
        for (const UiProbe::Target& target : UiProbe::Targets(**host)) {
            names.push_back(target.object->Name());
        }
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(Pointer, EveryPressIsReleasedButOnlyAWholeTapClicks) {
    Show(R"([{"name": "button", "Rect": {"size": 200}, "Button": {}}])");
    Button& button = Listen("button");
    Tap("button");
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));

    host->Press(ScreenPoint("button"));
    // Far outside the button, which covers columns 220 to 320. The release still arrives, but it
    // makes no click.
    host->Move({5, 5});
    host->Release();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    host->Press(ScreenPoint("button"));
    (*host)->SetFocus(false);
    (*host)->SetFocus(true);
    // Losing the focus ends the press by itself. No release comes from the host here, and getting
    // the focus back does not bring the press back.
    host->StepFrame();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    host->Press(ScreenPoint("button"));
    button.SetActive(false);
    // Deactivating the button has already released it, so this must not give a second "up".
    host->Release();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    button.SetActive(true);
    button.SetInteractable(false);
    Tap("button");
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(Pointer, AButtonMayBeDestroyedWhileItIsHeld) {
    // Without a Rect the button fills the screen, so (100, 100) hits it.
    Show(R"([{"name": "button", "Button": {}}])");
    Listen("button");
    host->Press({100, 100});
    Find("button").Destroy();
    // Lets the destruction take place while the pointer is still down. The move and the release
    // that follow have to cope with a press whose target is gone.
    host->StepFrame(true);
    host->Move({200, 200});
    host->Release();
    EXPECT_THAT(Heard(), ElementsAre("down"));
}

TEST_F(Pointer, ABlockerCoversAllThatIsNotLiftedAboveIt) {
    setup.files = {{"Box.json", R"({"SpriteRenderer": {"sprite": "world/gift_box"}, "TapArea": {"size": 2}})"}};
    Show(R"([{"name": "button", "Rect": {"anchor": "top", "size": 200}, "Button": {}},
             {"name": "blocker", "InputBlocker": {}, "active": false}])");
    (*host)->Instantiate("Box").GetBehaviour<TapArea>()->Clicked.Add(Note("box"));
    PointerRouter& router = (*host)->GetSystem<PointerRouter>();
    EXPECT_THAT(Reachable(), ElementsAre("button", "Box"));
    // The box is a sprite in the world, so it can be tapped without counting as part of the
    // interface.
    EXPECT_FALSE(router.IsOverUi(ScreenPoint("Box")));

    Find("blocker").SetActive(true);
    Tap("Box");
    // The blocker takes the press and counts as interface, which lets game code ignore a tap that
    // landed on it.
    EXPECT_TRUE(router.WasPressOverUi());
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_THAT(Reachable(), ElementsAre());

    // A canvas of its own in the overlay layer lifts the button above the blocker. The box gets
    // there by its draw order, one step below.
    Canvas& lift = Find("button").AddBehaviour<Canvas>(Sorting{ESortingLayer::Overlay, 1});
    Get<SpriteRenderer>("Box").SetDrawOrder({ESortingLayer::Overlay, 0});
    Tap("Box");
    EXPECT_THAT(Heard(), ElementsAre("box"));
    EXPECT_THAT(Reachable(), ElementsAre("button", "Box"));

    // The button falls back to its place under the blocker, while the box keeps its own order and
    // stays in reach.
    Find("button").RemoveBehaviour(lift);
    EXPECT_THAT(Reachable(), ElementsAre("Box"));
}

TEST_F(Pointer, DraggingAListCancelsTheTapAndCoastsToRest) {
    Show(LIST);
    Listen("first");
    const ScrollView& scroll = Get<ScrollView>("scroll");
    host->Press({270, 560});
    // Five moves of 20 pixels, 200 units in all, with no pause before the release, so the list
    // still has speed when it is let go.
    for (float y = 540; y >= 460; y -= 20) {
        host->Move({270, y});
    }
    host->Release();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    const float released = scroll.NormalizedPosition();
    host->Step(3);
    const float rested = scroll.NormalizedPosition();
    host->Step(1);
    // The position runs from 1 at the top to 0 at the end. Coasting covers more than a tenth of
    // the 1600 units.
    EXPECT_LT(rested, released - 0.1f);
    // Compared exactly: after the coasting the list must stand still, not creep on by tiny steps.
    EXPECT_EQ(scroll.NormalizedPosition(), rested);
}

TEST_F(Pointer, AStripInsideAListTakesOnlyTheSidewaysDrags) {
    Show(R"([{"name": "list", "Rect": {"size": 400}, "ScrollView": {}, "children": [
        {"name": "content", "Rect": {"anchor": "stretch-top", "size": [0, 1600]}, "children": [
            {"name": "strip", "Rect": {"anchor": "top", "size": 400}, "ScrollView": {"horizontal": true}, "children": [
                {"name": "content", "Rect": {"anchor": "stretch-left", "size": [1600, 0]}}]}]}]}])");
    const auto drag = [&](Vector2 to) {
        host->Press({270, 480});
        host->Move(to);
        // Holding still before the release takes away the speed, so the list stays where the drag
        // put it.
        host->Step(1);
        host->Release();
    };
    // 60 pixels sideways and 10 up. The strip takes the drag and moves by 120 of its 1200 spare
    // units, which is 0.1, and the list does not move.
    drag({210, 470});
    EXPECT_NEAR(Get<ScrollView>("strip").NormalizedPosition(), 0.1f, 0.001f);
    EXPECT_EQ(Get<ScrollView>("list").NormalizedPosition(), 1);

    // The same drag turned upright, which the strip passes on to the list: 120 of 1200 units down
    // from 1.
    drag({260, 420});
    EXPECT_NEAR(Get<ScrollView>("strip").NormalizedPosition(), 0.1f, 0.001f);
    EXPECT_NEAR(Get<ScrollView>("list").NormalizedPosition(), 0.9f, 0.001f);
}

TEST_F(Pointer, TheWheelStopsAtTheEndAndClippedRowsAreOutOfReach) {
    Show(LIST);
    EXPECT_THAT(Reachable(), ElementsAre("first"));

    // The wheel acts on what is under the pointer, so the pointer has to be over the list first.
    host->Move({270, 480});
    // Far more than the list can scroll, to show that it stops at its end.
    host->GetInput().PushWheel(-50);
    host->Step(3);
    // At the end the last button fills the view exactly, so its centre is the view's centre.
    EXPECT_NEAR(Find("last").Position().y, 0, 3);
    EXPECT_THAT(Reachable(), ElementsAre("last"));
    EXPECT_THAT(UiProbe::VisibleLabels(**host), ElementsAre(::testing::Field(&UiProbe::Text::text, "Two")));

    Find("last").SetActive(false);
    host->Step(1);
    // The content loses 400 units of height. Left in place, its bottom edge would hang at 200; the
    // list moves it back to the bottom of the view at -200.
    EXPECT_EQ(Edges("content")[1], -200);
}

// A picture drawn over a list hides what scrolls under it, so a tap or a drag there reaches nothing. Neither an empty
// picture, nor a clear one, nor a lifted canvas such as a pointing hand, nor the list's own rows take a tap away.
TEST_F(Pointer, WhatScrolledUnderAPictureIsOutOfReach) {
    setup.files.emplace_back(
        "Hand.json", R"({"Rect": {"size": 100}, "Canvas": {"layer": "Overlay"}, "Image": {"color": "#ffffff"}})");
    Show(R"([{"name": "scroll", "Rect": {"size": 400}, "ScrollView": {}, "children": [
        {"name": "content", "Rect": {"anchor": "stretch-top"}, "Column": {}, "children": [
            {"name": "first", "Rect": {"size": 400}, "Button": {}, "children": [
                {"Rect": {"size": 300}, "Image": {"color": "#ffffff"}}]},
            {"Rect": {"size": [400, 1200]}}]}]},
        {"name": "title", "Rect": {"size": [200, 100], "offset": [0, 200]}, "Image": {"color": "#ffffff"}},
        {"name": "clear", "Rect": {"size": [400, 100], "offset": [0, -100]}, "Image": {"color": "#ffffff00"}},
        {"name": "blank", "Rect": {"size": [400, 100], "offset": [0, -200]}, "Image": {},
         "children": [{"Label": {"text": ""}}]}])");
    (*host)->Instantiate("Hand", &Find("blank"));
    Listen("first");
    // True only for a complete tap. A partial one, such as a press without a click, counts as a
    // miss, and the notes are emptied each time.
    const auto tapsAt = [&](Vector2 point) {
        host->Tap(point);
        return Heard() == std::vector<std::string>{"down", "up", "click"};
    };
    // In the window, the list spans rows 380 to 580, and the title columns 220 to 320 of rows 355 to 405. A clear
    // picture lies over rows 505 to 555, and the hand, on its own canvas, over rows 555 to 605 with the empty one.
    EXPECT_FALSE(tapsAt({270, 395}));
    // The corner where the title's first column meets the list's first row.
    EXPECT_FALSE(tapsAt({220, 380}));
    // One column to the left of the title, where the list is open again.
    EXPECT_TRUE(tapsAt({219, 395}));
    EXPECT_TRUE(tapsAt({270, 406}));
    EXPECT_TRUE(tapsAt({270, 530}));
    EXPECT_TRUE(tapsAt({270, 570}));

    host->Press({270, 395});
    host->Move({270, 300});
    host->Step(1);
    host->Release();
    // A drag that starts on the title does not scroll the list either, though it runs 95 pixels.
    EXPECT_EQ(Get<ScrollView>("scroll").NormalizedPosition(), 1);

    Find("title").SetActive(false);
    EXPECT_TRUE(tapsAt({270, 395}));
}

TEST_F(Pointer, ASliderFollowsThePointerWithinItsRange) {
    Show(R"([{"name": "slider", "Rect": {"size": [400, 50]}, "Slider": {"min": 10, "max": 30},
              "children": [{"name": "fill", "Image": {"color": "#00ff00"}}]}])");
    host->Press({320, 480});
    // The slider covers columns 170 to 370, so 320 is three quarters along: 10 + 0.75 * 20 = 25.
    EXPECT_FLOAT_EQ(Get<Slider>("slider").Value(), 25);
    // Past the right end and well above the bar. The slider holds on to the pointer it was pressed
    // with, and the value stops at its maximum.
    host->Move({530, 100});
    EXPECT_FLOAT_EQ(Get<Slider>("slider").Value(), 30);
}

TEST_F(Pointer, ATextInputEditsWholeCharactersAndKeepsTheBackKey) {
    Show(R"([{"name": "field", "use": "TextField", "TextInput": {"limit": 4}}])");
    TextInput& field = Get<TextInput>("field");
    field.Submitted.Add(
        Action<const std::string&>::Unowned([this](const std::string& text) { heard.push_back(text); }));
    Input& input = host->GetInput();
    Tap("field");
    // The limit counts characters, not bytes, so "Zoéé" is kept and the rest cut off. Backspace
    // then removes the whole two-byte é.
    input.PushText("Zoéé and more");
    input.PushKey(EKey::Backspace);
    input.PushKey(EKey::Enter);
    // Comes after Enter in the same frame. The field has finished by then and must not take it.
    input.PushText("x");
    host->StepFrame();
    EXPECT_THAT(Heard(), ElementsAre("Zoé"));

    field.Activate();
    input.PushText("!");
    // Back drops the "!" and leaves the earlier text. The field uses the key up, so the game does
    // not also act on it.
    host->Back();
    EXPECT_EQ(field.Text(), "Zoé");
    EXPECT_FALSE(input.WasBackPressed());
}

} // namespace
} // namespace Orvane::Testing
