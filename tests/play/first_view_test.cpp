#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "game/data/common/event_extension.h"
#include "game/scene/production/food_maker_group.h"
#include "game/ui/hud/main_menu_screen.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

struct FirstView {
    /// Counted from 1; 0 is the festival's farm, entered from the second restaurant.
    int restaurant;
    ScreenSize size;
};

/// What a restaurant shows when it opens, before the player has moved the view.
class FirstViewTest : public HudFixture, public ::testing::WithParamInterface<FirstView> {
protected:
    void Enter(const FirstView& view) {
        setup.size = view.size;
        if (view.restaurant == 0) {
            StartIn(2);
            // The festival is offered once the restaurant has its first station. The station's box says so as it
            // opens, which may come after the festival's dates have arrived.
            const EFoodType first = State().stations.front().food;
            Get<IUpgradeService>().UnlockDevice(first);
            BroadcastEvent<EEventType::OnFoodMakerBoxUnlocked>(Get<IEvent>(), first);
            Tap("MainMenuScreen/festivalButton");
            Tap("EnterFestivalScreen/joinButton");
            Wait(1);
            WaitUntil([&] { return !IsOpen("LoadingScreen"); });
            ASSERT_EQ(State().mode, EGamplayType::Festival);
        } else {
            StartIn(view.restaurant);
        }
        Wait(3);
    }
};

/// The plate that a station shows in the world, in window pixels.
Rect DrawnRect(const Camera& camera, const SpriteRenderer& icon) {
    const Rect local = icon.LocalBounds();
    const Transform& world = icon.Object().World();
    const Vector2 first = camera.WorldToScreenPoint(world.Apply(local.min));
    const Vector2 second = camera.WorldToScreenPoint(world.Apply(local.max));
    return {glm::min(first, second), glm::max(first, second)};
}

TEST_P(FirstViewTest, ShowsEveryStationIconClearOfTheHeadUpDisplay) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam()));
    ASSERT_THAT(State().screens, ::testing::ElementsAre("MainMenuScreen"));
    HitMap hits;
    hits.Build(GetEngine().Root(), GetEngine().GetSystem<CanvasSystem>());
    const SceneObject& hud = GetEngine().Root().GetBehaviourInChildren<MainMenuScreen>()->Object();
    const Camera& camera = GetEngine().GetSystem<Renderer>().MainCamera();
    const auto groups = GetEngine().Root().GetBehavioursInChildren<FoodMakerGroup>();
    ASSERT_FALSE(groups.empty());
    const Rect window{{0, 0}, camera.ScreenSize()};
    for (const FoodMakerGroup* group : groups) {
        const Rect icon = DrawnRect(camera, *group->TutorialPoint().GetBehaviour<SpriteRenderer>());
        // The first station is where a new player and the first tutorial begin.
        if (group->FoodType() == State().stations.front().food) {
            EXPECT_EQ(icon.Intersection(window), icon) << EnumName(group->FoodType()) << " is out of the view";
        }
        for (const HitMap::Area& widget : hits.Areas()) {
            if (widget.isInterface && widget.object->IsWithin(hud)) {
                EXPECT_TRUE(icon.Intersection(widget.ScreenBounds()).IsEmpty())
                    << EnumName(group->FoodType()) << " under " << widget.object->Path();
            }
        }
    }
}

std::vector<FirstView> EveryRestaurantAndTheFarmAtTwoSizes() {
    std::vector<FirstView> views;
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1080, 2340}}) {
        for (int restaurant = 0; restaurant <= 7; ++restaurant) {
            views.push_back({restaurant, size});
        }
    }
    return views;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, FirstViewTest, ::testing::ValuesIn(EveryRestaurantAndTheFarmAtTwoSizes()),
                         [](const auto& row) {
                             const FirstView& view = row.param;
                             const std::string place =
                                 view.restaurant == 0 ? "Farm" : fmt::format("Restaurant{}", view.restaurant);
                             return fmt::format("{}_{}x{}", place, view.size.width, view.size.height);
                         });

} // namespace
} // namespace Pellory::Testing
