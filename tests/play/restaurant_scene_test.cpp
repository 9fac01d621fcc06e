/*
 * Plays single restaurants and checks how their staff, customers, investor and camera behave,
 * above all when something is interrupted by a renovation, a second event or a popup. The
 * fixture's helpers open a restaurant by its number and restart the game after unlocking things,
 * so that the scene starts with them. The tests then act through services, broadcast events or
 * scripted pointer input, let simulated time pass, and read the outcome from services and scene
 * objects. The fixture is Trackable because it is named as the owner of the event listeners that a
 * test registers.
 */
#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "framework/core/pool/i_pool.h"
#include "game/data/common/event_extension.h"
#include "game/scene/environment/investor.h"
#include "game/scene/npc/staff.h"
#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/ui/popups/upgrade_screen.h"
#include "tests/support/hud_fixture.h"

namespace Pellory {
namespace {

class RestaurantScene : public Testing::HudFixture, public Trackable {
protected:
    /// Opens the restaurant of that number with nothing bought and no tutorial.
    void Open(int number) {
        // The screen that may greet a new game is confirmed first. Restaurant n then takes n - 1
        // unlocks, so 3 takes two and 1 takes none, and the restart brings the game up in the last
        // one unlocked.
        Start();
        if (IsOpen("NewLevelUnlockedScreen")) {
            Tap("NewLevelUnlockedScreen/confirmButton");
        }
        for (int i = 1; i < number; ++i) {
            Get<ILevelService>().UnlockNextLevel();
        }
        Restart();
        Wait(3);
    }

    void OpenWith(int number, EFoodType food) {
        Open(number);
        Get<IUpgradeService>().UnlockDevice(food);
        Restart();
        Wait(3);
    }

    // Sends the two events of a renovation directly, the closing before the renovation itself, so
    // that a test needs neither the money nor the button for it.
    void Renovate() {
        BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
        BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
    }

    template <class T>
    std::vector<T*> Running() const {
        // The search also returns behaviours that are not running, which would distort counts and
        // looks, so they are dropped here.
        std::vector<T*> all = GetEngine().Root().GetBehavioursInChildren<T>();
        std::erase_if(all, [](const T* found) { return !found->IsRunning(); });
        return all;
    }

    // Returns the longest distance covered in one frame, in world units per frame and not per
    // second. The maximum is taken because an employee also stands still or arrives partway
    // through a frame. It steps the frames itself to see the position before and after each one.
    float FastestStep(const Employee& employee, double seconds) const {
        float fastest = 0.0f;
        for (int frame = 0; frame < seconds * WindowlessHost::FRAMES_PER_SECOND; ++frame) {
            const Vector2 before = employee.Object().Position();
            Session().StepFrame();
            fastest = std::max(fastest, glm::distance(before, employee.Object().Position()));
        }
        return fastest;
    }
};

TEST_F(RestaurantScene, ADishGoesFromChefOverTheTableToTheCustomerWhoPaysOnce) {
    OpenWith(3, EFoodType::Chicken);
    std::string events;
    IEvent& bus = Get<IEvent>();
    // The listeners join only once the first dish is under way, so its first handover may already
    // have passed unheard.
    WaitUntil([&] { return State().dishes > 0; }, 60);
    ListenToEvent<EEventType::OnCustomerOrderGeted>(bus, {this, [&](EFoodType) { events += 'h'; }});
    ListenToEvent<EEventType::OnSellFood>(bus, {this, [&](EFoodType) { events += 's'; }});
    ListenToEvent<EEventType::OnRecieveFoodCoin>(bus, {this, [&](CurrencyCarrier) { events += 'c'; }});

    WaitUntil([&] { return std::ranges::count(events, 'c') == 3; }, 120);
    // Three dishes give three sales and three coins. They also give six handovers, of which the
    // first may have been missed, hence at least five. The wait ends with the third coin, and the
    // string must then end in sale, coin, handover: the last handover is heard after the payment
    // it brings about.
    EXPECT_EQ(std::ranges::count(events, 's'), 3);
    EXPECT_GE(std::ranges::count(events, 'h'), 5) << "each dish is handed over twice";
    EXPECT_TRUE(events.ends_with("sch")) << events;
    // Stopped while `events`, which the listeners write to by reference, still exists.
    Stop();
}

TEST_F(RestaurantScene, AWaiterWithoutAHeroKeepsTheTipChanceThatTheChefGave) {
    OpenWith(3, EFoodType::Chicken);
    IFood& dish = Get<IFoodService>().CreateFood(EFoodType::Chicken);
    dish.AddHeroEffects(30, 1.0f, 1.0f);
    // The 1 stands for a waiter without a hero and must be neutral: the chance stays 30, neither
    // replaced by 1 nor raised to 31. The 90 that follows shows the cap, as the result is 100 and
    // not 120.
    dish.AddHeroEffects(1, 1.0f, 1.0f);
    EXPECT_EQ(dish.TipChance(), 30);
    dish.AddHeroEffects(90, 1.0f, 1.0f);
    EXPECT_EQ(dish.TipChance(), 100);
}

TEST_F(RestaurantScene, ACustomerWaitingForAMenuOrdersNothingInTheNextRestaurant) {
    Open(1);
    // With no device bought there is nothing to order, so the customers who arrive in these 15 s
    // are left waiting for a menu.
    Wait(15);
    Renovate();
    WaitUntil([&] { return CanTap("NewLevelUnlockedScreen/confirmButton"); });
    // Coffee is unlocked while the popup is still open, so that a menu exists at the very moment
    // of the change. An order found 0.1 s after the tap would come from a customer of the old
    // restaurant.
    Get<IUpgradeService>().UnlockDevice(EFoodType::Coffee);
    Tap("NewLevelUnlockedScreen/confirmButton");
    Wait(0.1);

    EXPECT_TRUE(Get<IRestaurantsService>().GetCustomerOrders().empty());
    // The new restaurant must still serve, so the empty order list above cannot simply mean that
    // ordering has stopped.
    WaitUntil([&] { return State().dishes >= 3; }, 90);
    Stop();
}

TEST_F(RestaurantScene, AHeroTakesTheirSpeedAlongAndLeavesNothingPendingAtARenovation) {
    OpenWith(1, EFoodType::Donut);
    Employee& worker = *Running<Worker>().at(0);
    // The worker's own speed serves as the yardstick for both later measurements; 20 s give them
    // time to reach full pace.
    const float plain = FastestStep(worker, 20);
    const auto attach = [&] {
        SceneObject& model = *Get<IPool>().GetGameObject("SweetyKate");
        worker.SetAttachedHero("SweetyKate", model, {&model, [&model] { model.SetActive(false); }});
    };

    Get<IHeroService>().AddCart("SweetyKate", 1);
    Get<IHeroService>().SelectHero("SweetyKate", 0);
    EXPECT_NEAR(FastestStep(worker, 20), plain * 1.25f, 1e-3f);
    worker.DetachTheHeroDelay();
    // The detaching is delayed, so the speed is measured again only after it has had time to
    // finish.
    Wait(2);
    EXPECT_NEAR(FastestStep(worker, 20), plain, 1e-3f);

    attach();
    // The renovation follows the attaching at once, with no frame between them, to catch whatever
    // is still pending. Afterwards the worker must be without a hero and show their own model
    // again.
    Renovate();
    Wait(3);
    EXPECT_FALSE(worker.IsHero());
    EXPECT_TRUE(worker.Object().Find("model")->IsActiveSelf());
}

TEST_F(RestaurantScene, StaffLookDifferentAndWearAHouseUniformOnlyInThatHouse) {
    // The overlay names the first restaurant only, and is in place before that restaurant is
    // opened.
    Overlay("Resturant_01.uniform.json", R"({"parts": {"kitchen": {"KitchenManager": {
        "uniform": {"body": {"look": "figures/body_farmer_"}}}}}})");
    const auto worn = [this](std::string_view layer) {
        std::set<std::string> looks;
        for (const Worker* worker : Running<Worker>()) {
            const std::string& sprite = worker->Object().Find(layer)->GetBehaviour<SpriteRenderer>()->SpriteName();
            // Cuts the sprite name at its last underscore, so `figures/body_farmer_x` becomes
            // `figures/body_farmer`. The set then holds one entry per look, however many workers
            // share it.
            looks.insert(sprite.substr(0, sprite.rfind('_')));
        }
        return looks;
    };
    Open(1);
    BroadcastEvent<EEventType::OnWaiterAdded>(Get<IEvent>(), 2);
    // Three different heads of hair show that the workers are told apart, while a single entry for
    // the body shows that all of them wear the uniform.
    EXPECT_EQ(worn("hair").size(), 3u);
    EXPECT_THAT(worn("body"), ::testing::ElementsAre("figures/body_farmer"));

    Renovate();
    Wait(4);
    Tap("confirmButton");
    EXPECT_THAT(worn("body"), ::testing::ElementsAre("figures/body_worker"));
}

TEST_F(RestaurantScene, TheInvestorLeavesOnceAndTheNextVisitGetsItsFullTime) {
    OpenWith(2, EFoodType::Coffee);
    Investor& investor = *GetEngine().Root().GetBehaviourInChildren<Investor>();
    const auto visitSeconds = [&] {
        const double start = GetEngine().Time().elapsed;
        investor.Show(GiftData(EGiftTypes::Gem, 1));
        WaitUntil([&] { return !investor.IsVisiting(); }, 600);
        return GetEngine().Time().elapsed - start;
    };
    // Measured on an undisturbed visit, so that the test does not depend on the visit's configured
    // length.
    const double wholeVisit = visitSeconds();

    investor.Show(GiftData(EGiftTypes::Gem, 1));
    // The second request to leave comes 3 s after the first and must not start another departure.
    for (int i = 0; i < 2; ++i) {
        Wait(3);
        BroadcastEvent<EEventType::OnHideInvestor>(Get<IEvent>());
    }
    Wait(0.6);
    ASSERT_FALSE(investor.IsVisiting());
    // A timer left over from the visit that was cut short would end this one early.
    EXPECT_NEAR(visitSeconds(), wholeVisit, 0.1);
}

TEST_F(RestaurantScene, DraggingScrollsOnlyATallRestaurantAndStopsAtItsEnds) {
    // Drags six times from the middle, y 480, so that even a tall restaurant reaches its end and
    // the last drags push against it. Returns the world height of the view's top edge after
    // dragging down the screen, and of its bottom edge after dragging up.
    const auto dragTo = [&](int y) {
        for (int i = 0; i < 6; ++i) {
            Run("press 270 480");
            Run(fmt::format("move 270 {}", y));
            Run("release");
            Wait(1);
        }
        return GetEngine().GetSystem<Renderer>().MainCamera().ViewportToWorldPoint({0.5f, y > 480 ? 1.0f : 0.0f}).y;
    };
    Open(1);
    // If the camera stays put, top minus bottom is just the height of the view, 19.6. Any
    // scrolling would make the difference larger.
    EXPECT_NEAR(dragTo(800) - dragTo(200), 19.6f, 0.01f);

    Stop();
    Open(7);
    EXPECT_NEAR(dragTo(800), Get<IRestaurantsService>().CameraMaxPosition().y, 0.01f);
    EXPECT_NEAR(dragTo(200), Get<IRestaurantsService>().CameraMinPosition().y, 0.01f);

    const SceneObject& camera = GetEngine().GetSystem<Renderer>().MainCamera().Object();
    const float bottom = camera.Position().y;
    // The view rests at the bottom after the last drag, so there is room for the wheel to move it
    // up.
    GetEngine().GetSystem<Input>().PushWheel(1.0f);
    Wait(1);
    EXPECT_GT(camera.Position().y, bottom + 1.0f);
}

TEST_F(RestaurantScene, ADragThatStartsOnAPopupMovesNothingBehindItEvenAfterItCloses) {
    Open(7);
    const SceneObject& camera = GetEngine().GetSystem<Renderer>().MainCamera().Object();
    const auto drag = [&] {
        Run("press 270 300");
        Run("move 270 550");
        Run("move 270 800");
        Run("release");
    };
    const float start = camera.Position().y;
    // The pass on the popup comes first and must leave the camera at `start`. The second pass
    // makes the same drag on the restaurant, which proves that the drag would have scrolled.
    for (const bool onPopup : {true, false}) {
        SCOPED_TRACE(onPopup ? "on the upgrade list" : "on the restaurant");
        if (onPopup) {
            Get<IScreenStack>().ShowScreen(UpgradeScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                           EPreviousScreenAct::None);
            Wait(0.5);
        }
        drag();
        if (onPopup) {
            // Not by a tap, which would start a drag of its own.
            Run("back");
            ASSERT_FALSE(IsOpen(UpgradeScreen::SCREEN_NAME));
        }
        // Leaves time for a movement that was held back by the popup to show itself after the
        // popup has closed.
        Wait(1.5);
        EXPECT_EQ(camera.Position().y > start + 1.0f, !onPopup);
    }
}

} // namespace
} // namespace Pellory
