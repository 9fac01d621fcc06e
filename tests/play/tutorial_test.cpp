/*
 * Plays the tutorials from a fresh start by looking at the game at short intervals and doing what
 * it asks, until a coin is earned after the last lesson. The loop reports each newly met step to a
 * callback, and the tests use that to restart, go away, tap elsewhere or measure the hand at that
 * moment. What the loop keeps between looks is text, and services are fetched anew each time, so a
 * callback may restart the game under it. The parameterised tests run the same playthrough at two
 * window sizes and in two languages, following the hand frame by frame.
 */
#include <array>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_probe.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/scene/production/food_maker_group.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/services/tutorial/tutorial_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::ElementsAre;

// Limits the time spent in the loops' own waits: 1200 seconds at 0.4 per look is about 3000 looks.
// Time that a callback lets pass is not counted.
constexpr double MAX_SECONDS = 20 * 60;
constexpr double SECONDS_BETWEEN_LOOKS = 0.4;

/// Plays as someone who has never seen the game.
class TutorialTest : public PlaytestFixture {
protected:
    /// Until both tutorials are over. `atNewStep` runs the first time that each hand or popup is met.
    void FollowTutorials(const std::function<void()>& atNewStep) {
        // Holds descriptions rather than objects, so it stays valid when a callback restarts the
        // game.
        std::set<std::string> met;
        for (double seconds = 0.0; !HasServedInSecondRestaurant(); seconds += SECONDS_BETWEEN_LOOKS) {
            // A fatal assertion leaves this helper but not the test that called it, whose next
            // lines still run.
            ASSERT_LT(seconds, MAX_SECONDS) << "Stuck at " << Step() << '\n' << Run("state");
            // A new step runs the callback instead of the tap, so the callback meets the step
            // untouched. The tap follows at the next look, when the same description is already in
            // the set.
            if (const std::string step = Step(); !step.empty() && met.insert(step).second) {
                atNewStep();
            } else {
                DoWhatIsAsked();
            }
            Wait(SECONDS_BETWEEN_LOOKS);
        }
        // ElementsAre checks the order as well as the names, so a lesson that is added, dropped or
        // moved has to be changed here too.
        EXPECT_THAT(Done(), ElementsAre("UnlockFoodDeviceTutorial", "UpgradeFoodDeviceTutorial",
                                        "UpgradeFoodDeviceLoopTutorial", "FirstGameUpgradeTutorial",
                                        "RenovateUnlockTutorial", "LevelCompeleteTutorial", "ChestTutorial",
                                        "FirstSelectHeroTutorial", "UnlockFoodDeviceLevel2Tutorial"));
        ExpectNothingHeldBack();
    }

    // Tests the condition before each action, so it stops without a further tap as soon as the
    // condition holds, and does nothing if it holds at once.
    void FollowUntil(const std::function<bool()>& condition) const {
        for (double seconds = 0.0; !condition(); seconds += SECONDS_BETWEEN_LOOKS) {
            ASSERT_LT(seconds, MAX_SECONDS) << "Stuck at " << Step() << '\n' << Run("state");
            DoWhatIsAsked();
            Wait(SECONDS_BETWEEN_LOOKS);
        }
    }

    std::vector<std::string> Done() const {
        // The cast is to a reference, so it throws std::bad_cast if the registered service is of
        // another type.
        const auto done = dynamic_cast<TutorialService&>(Get<ITutorialService>()).FetchAllDoneTutorials();
        return {done.begin(), done.end()};
    }

    int DonutLevel() const { return Get<IUpgradeService>().GetFoodMakerLevel(EFoodType::Donut); }

private:
    /// Empty while the player is left alone.
    std::string Step() const {
        // The text serves both as the key of a step and as the message when play is stuck. The
        // number of finished sessions is part of it, so the same hand on the same screen counts as
        // a new step after another lesson, while "no hand after 6 sessions, on ChestScreen" still
        // marks a popup without a hand.
        const SceneObject* target = Get<TutorialCanvas>().Target();
        const std::string_view screen = Get<IScreenStack>().LastScreen()->ScreenName();
        if (!target && (screen == "MainMenuScreen" || screen == "IdleIncomeScreen")) {
            return {};
        }
        return fmt::format("{} after {} sessions, on {}", target ? target->Path() : "no hand", Done().size(), screen);
    }

    // The last lesson being recorded is not enough: the hand must be gone, the income greeting
    // closed and a coin in the wallet, which shows that play goes on after the lesson.
    bool HasServedInSecondRestaurant() const {
        return Get<ICurrencyService>().HaveCoin({1.0, 0}) && !Get<TutorialCanvas>().IsInTutorial() &&
               std::ranges::count(Done(), "UnlockFoodDeviceLevel2Tutorial") > 0 && !IsOpen("IdleIncomeScreen");
    }

    // Makes one tap at most per call. The order of the cases matters: a hand on screen is obeyed
    // before anything that the open screen would otherwise call for.
    void DoWhatIsAsked() const {
        const GameState state = State();
        const std::string& screen = state.screens.back();
        if (state.pointer) {
            Session().Tap(*state.pointer);
        } else if (screen == "ChestScreen") {
            // This screen is answered by a tap in the middle of the window rather than on a named
            // button.
            Session().Tap(Vector2(setup.size.width, setup.size.height) / 2.0f);
        } else if (screen == "NewLevelUnlockedScreen") {
            TapIfThere("confirmButton");
        } else if (screen == "IdleIncomeScreen") {
            TapIfThere("collectButton");
        } else if (IsLeftToLevelUp() && (screen == "MainMenuScreen" || screen == "FoodMakerUpgradeScreen")) {
            // Two looks make one purchase: the first opens the kitchen's screen, the next taps its
            // upgrade button. Once nothing more can be bought, the case below closes that screen.
            TapIfThere(screen == "MainMenuScreen" ? "kitchen/icon" : "FoodMakerUpgradeScreen/upgradeButton");
        } else if (screen != "MainMenuScreen") {
            TapIfThere(screen + "/closeButton");
        }
    }

    /// Between its lessons, the first restaurant leaves the player to go on with what was taught.
    bool IsLeftToLevelUp() const {
        // Needs three finished lessons, a level below the maximum and the price in hand. When the
        // coins run out this turns false, and the player goes back to waiting for sales.
        const auto& upgrades = Get<IUpgradeService>();
        return State().restaurant == 0 && Done().size() >= 3 && DonutLevel() < upgrades.FoodCreatorMaxLevel() &&
               Get<ICurrencyService>().HaveCoin(upgrades.GetFoodMakerUpgradePrice(EFoodType::Donut));
    }

    // A button that is missing or cannot be tapped yet is passed over, and the next look tries
    // again.
    void TapIfThere(std::string_view name) const {
        if (CanTap(name)) {
            Tap(name);
        }
    }

    // With the tutorials over, the ordinary buttons must answer again. The two screens expected
    // are the main menu and the one the kitchen icon opened, and "back" must leave the main menu
    // alone.
    void ExpectNothingHeldBack() const {
        Tap("MainMenuScreen/upgradeButton");
        Tap("UpgradeScreen/closeButton");
        Tap("kitchen/icon");
        Wait(1.0);
        EXPECT_EQ(State().screens.size(), 2u);
        Run("back");
        EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen"));
    }
};

TEST_F(TutorialTest, TheHandLeadsFromTheFirstDoughnutToTheFirstHero) {
    Start();
    FollowTutorials([] {});
    EXPECT_EQ(Get<IHeroService>().ActiveHerosCount(), 1);
}

TEST_F(TutorialTest, SurvivesARestartAtEveryStep) {
    Start();
    FollowTutorials([this] { Restart(); });
}

TEST_F(TutorialTest, SurvivesTenMinutesAwayAtEveryStep) {
    Start();
    FollowTutorials([this] {
        Away(TimeSpan::FromMinutes(10));
        // The offer waits for the server's answer; whatever comes due meanwhile must leave it open, and its buttons
        // free.
        Wait(0.5);
        // Compared in both directions: an offer that is open must not be closed during the five
        // seconds, and one that is absent must not turn up late.
        const bool isOffered = IsOpen("IdleIncomeScreen");
        Wait(5.0);
        EXPECT_EQ(IsOpen("IdleIncomeScreen"), isOffered);
        // A hand is allowed when there is no offer; what fails is the two together.
        EXPECT_FALSE(isOffered && State().pointer);
    });
}

TEST_F(TutorialTest, SurvivesARestartTenMinutesLaterAtEveryStep) {
    Start();
    // Here the ten minutes pass with the game closed, whereas the test above spends them in a
    // pause.
    FollowTutorials([this] { Restart(TimeSpan::FromMinutes(10)); });
}

TEST_F(TutorialTest, TheHandLeavesNoOtherWay) {
    Start();
    FollowTutorials([this] {
        const SceneObject* target = Get<TutorialCanvas>().Target();
        if (!target) {
            return;
        }
        // Gives the step a second to settle before its state is taken as the measure for what
        // follows.
        Wait(1.0);
        const GameState before = State();
        Run("back");
        for (const TapTarget& other : Targets()) {
            // Targets near the hand are spared, since tapping there would be doing what is asked.
            // One 30 units from the pointer is skipped, one 50 units away is tapped.
            if (glm::distance(other.point, *before.pointer) > 40.0f) {
                Session().Tap(other.point);
            }
        }
        // Neither "back" nor the taps elsewhere may have opened or closed a screen, or moved the
        // hand to another object.
        EXPECT_EQ(State().screens, before.screens) << target->Path();
        EXPECT_EQ(Get<TutorialCanvas>().Target(), target);
    });
}

TEST_F(TutorialTest, TheChestStepKeepsTheStationsHiddenAcrossARestart) {
    Start();
    // Restaurants count from 0, so this is the second one. Six finished lessons means that
    // LevelCompeleteTutorial is done and ChestTutorial comes next.
    FollowUntil([this] { return State().restaurant == 1 && Done().size() == 6; });
    Restart();
    // Quit during the greeting, which comes back.
    Tap("NewLevelUnlockedScreen/confirmButton");
    Wait(5.0);
    ASSERT_TRUE(State().pointer);
    const auto stations = GetEngine().Root().GetBehavioursInChildren<FoodMakerGroup>();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(stations.empty());
    for (const FoodMakerGroup* station : stations) {
        EXPECT_FALSE(station->Object().IsActiveInHierarchy()) << station->Object().Path();
    }
}

TEST_F(TutorialTest, WaitsWithTheFirstUpgradeWhileAnotherScreenIsOpen) {
    Start();
    // Stops in the gap after the first lesson, before the hand returns for the second.
    FollowUntil([this] { return Done().size() == 1 && !State().pointer; });
    Tap("kitchen/icon");
    // Three dishes sold with the screen still open, and the hand must stay away; the wait allows
    // two minutes for them.
    WaitUntil([this] { return State().dishes >= 3; }, 120.0);
    EXPECT_FALSE(State().pointer);

    Tap("FoodMakerUpgradeScreen/closeButton");
    // Closing the screen is what the lesson was waiting for, so the hand must appear within a
    // second.
    WaitUntil([this] { return State().pointer.has_value(); }, 1.0);
}

/// Where an interface object is drawn, in window pixels.
Rect ScreenRect(SceneObject& object) {
    const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
    return ScreenBounds(canvas->View(), object, RectTransform::Of(object).LocalRect());
}

/// Where the hand's picture is drawn: its finger and its palm, as parts of its frame, which it hardly fills.
std::array<Rect, 2> HandScreenRects(SceneObject& hand) {
    const Canvas* canvas = hand.GetBehaviourInParents<Canvas>();
    const Rect frame = RectTransform::Of(hand).LocalRect();
    // Corners are given as fractions of the frame. For a frame of 100 by 100 at the origin, the
    // finger spans (27, 62) to (52, 100) and the palm (2, 1) to (98, 72), so the two overlap a
    // little. New artwork for the hand needs new fractions.
    const auto part = [&](Vector2 min, Vector2 max) {
        const Rect rect{frame.min + frame.Size() * min, frame.min + frame.Size() * max};
        return ScreenBounds(canvas->View(), hand, rect);
    };
    return {part({0.27f, 0.62f}, {0.52f, 1.0f}), part({0.02f, 0.01f}, {0.98f, 0.72f})};
}

/// The icons that must stay in sight around the hand: the drawn buttons of the interface, but for the one under the
/// finger, and those that hold the target or that it holds.
std::vector<SceneObject*> OtherButtons(Engine& engine, SceneObject& target, Vector2 finger) {
    std::vector<SceneObject*> buttons;
    for (Button* button : engine.Root().GetBehavioursInChildren<Button>()) {
        SceneObject& object = button->Object();
        const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
        // The canvas is tested for null before it is asked anything and before ScreenRect, which
        // relies on it, so the order of these conditions must be kept. The finger is in window
        // pixels, as ScreenRect's result is.
        if (object.IsActiveInHierarchy() && object.WorldOpacity() > 0.0f && object.GetBehaviour<Image>() && canvas &&
            !canvas->IsInWorld() && !object.IsWithin(target) && !target.IsWithin(object) &&
            !ScreenRect(object).Contains(finger)) {
            buttons.push_back(&object);
        }
    }
    return buttons;
}

class TutorialHandTest : public TutorialTest,
                         public ::testing::WithParamInterface<std::tuple<ScreenSize, ELanguageType>> {};

TEST_P(TutorialHandTest, CoversNoTextAndNoOtherButton) {
    const auto [size, language] = GetParam();
    setup.size = size;
    Start();
    Get<ILocalize>().ChangeLanguage(language);
    FollowTutorials([this] {
        SceneObject* target = Get<TutorialCanvas>().Target();
        if (!target) {
            return;
        }
        SceneObject& pointer = *Get<TutorialCanvas>().Object().Find("tutorialHand");
        SceneObject& hand = *pointer.Find("hand");
        // Through the hand's whole tap, after it has come in.
        Wait(0.5);
        // Steps single frames for one second of play and measures after each, so that a brief
        // overlap in the middle of the movement is caught too.
        for (int frame = 0; frame < WindowlessHost::FRAMES_PER_SECOND; ++frame) {
            Session().StepFrame();
            const auto isCovered = [&](SceneObject& object) {
                // Touching either part, finger or palm, counts as covered.
                return std::ranges::any_of(HandScreenRects(hand), [&](const Rect& covered) {
                    return !covered.Intersection(ScreenRect(object)).IsEmpty();
                });
            };
            for (const UiProbe::Text& text : UiProbe::VisibleLabels(GetEngine())) {
                EXPECT_FALSE(isCovered(*text.object)) << '"' << text.text << "\" under the hand on " << target->Path();
            }
            // The centre of the pointer object stands for the place being tapped; a button lying
            // under it is left out of the check.
            for (SceneObject* button : OtherButtons(GetEngine(), *target, ScreenRect(pointer).Center())) {
                EXPECT_FALSE(isCovered(*button)) << button->Path() << " under the hand on " << target->Path();
            }
        }
    });
}

// The hand's finger touches the control that it asks for all through its tap, whichever side it comes from; the
// ripple of the tap shows under all that is drawn above the tutorial's dark.
TEST_P(TutorialHandTest, StaysInTheWindowAndTapsOnItsTargetUnderItsCaptions) {
    const auto [size, language] = GetParam();
    setup.size = size;
    Start();
    Get<ILocalize>().ChangeLanguage(language);
    const Rect window{Vector2(0.0f), Vector2(size.width, size.height)};
    FollowTutorials([&] {
        SceneObject* target = Get<TutorialCanvas>().Target();
        if (!target) {
            return;
        }
        SceneObject& pointer = *Get<TutorialCanvas>().Object().Find("tutorialHand");
        SceneObject& hand = *pointer.Find("hand");
        SceneObject& ripple = *pointer.Find("ripple");
        const Canvas& handCanvas = *hand.GetBehaviourInParents<Canvas>();
        const Canvas& rippleCanvas = *ripple.GetBehaviourInParents<Canvas>();
        const Canvas* targetCanvas = target->GetBehaviourInParents<Canvas>();
        // A target without a canvas, or on one in the world, is not a control, and the pointer's
        // own position is then used in place of the target's centre.
        const bool isControl = targetCanvas && !targetCanvas->IsInWorld();
        // Once it has come in, through its whole tap.
        Wait(0.31);
        for (int frame = 0; frame < WindowlessHost::FRAMES_PER_SECOND; ++frame) {
            Session().StepFrame();
            for (const Rect& part : HandScreenRects(hand)) {
                EXPECT_TRUE(window.Contains(part.min) && window.Contains(part.max))
                    << "The hand on " << target->Path() << " leaves the window";
            }
            // What a tap on the target reaches, and what a tap under the finger reaches, are one and the same. In
            // the world the target is a point, where the hand rests.
            HitMap hits;
            // Built anew each frame, because the finger is looked up where it is in that frame.
            hits.Build(GetEngine().Root(), GetEngine().GetSystem<CanvasSystem>());
            const Vector2 finger = handCanvas.View().Apply(hand.Position());
            const HitMap::Area* asked =
                hits.At(isControl ? ScreenRect(*target).Center() : handCanvas.View().Apply(pointer.Position()));
            const HitMap::Area* touched = hits.At(finger);
            // Leaves the callback but not the playthrough, which goes on to the next step.
            ASSERT_TRUE(asked) << target->Path() << " takes no tap";
            // Compares the objects hit rather than the points, so the finger may rest anywhere on
            // the control.
            EXPECT_TRUE(touched && touched->object == asked->object)
                << "The finger at " << finger.x << "," << finger.y << " misses " << asked->object->Path() << " for "
                << target->Path() << " at frame " << frame;
            if (ripple.WorldOpacity() <= 0.0f) {
                continue;
            }
            for (const UiProbe::Text& text : UiProbe::VisibleLabels(GetEngine())) {
                const Canvas* canvas = text.object->GetBehaviourInParents<Canvas>();
                // Labels on a canvas drawn before the ripple's must keep clear of it. With the
                // ripple's canvas at 6, a label at 5 is checked, and one at 6 or above is passed
                // over.
                if (canvas && canvas->DrawOrder() < rippleCanvas.DrawOrder()) {
                    EXPECT_TRUE(ScreenRect(ripple).Intersection(ScreenRect(*text.object)).IsEmpty())
                        << "The ripple on " << target->Path() << " is over \"" << text.text << '"';
                }
            }
        }
    });
}

// Two sizes by two languages make four runs of each test above, each a whole playthrough.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialHandTest,
                         ::testing::Combine(::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340}),
                                            ::testing::Values(ELanguageType::En, ELanguageType::Fr)),
                         [](const auto& row) {
                             const ScreenSize size = std::get<0>(row.param);
                             return fmt::format("{}x{}_{}", size.width, size.height, EnumName(std::get<1>(row.param)));
                         });

} // namespace
} // namespace Pellory::Testing
