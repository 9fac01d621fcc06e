/*
 * Opens the hero list with a chosen number of hero cards at two window sizes and checks that the
 * button under the cards is never cut off. Each case gives out the cards before the screen is
 * opened, measures the button, drags the list to its end and measures again. Both measurements
 * compare rectangles in window pixels.
 */
#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/rect_transform.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

struct HeroList {
    int heroes;
    ScreenSize size;
};

class HeroListTest : public HudFixture, public ::testing::WithParamInterface<HeroList> {};

// The view comes from the nearest canvas above the object, so the object must stand under one.
Rect ScreenRect(SceneObject& object) {
    return ScreenBounds(object.GetBehaviourInParents<Canvas>()->View(), object, RectTransform::Of(object).LocalRect());
}

TEST_P(HeroListTest, ShowsTheGetMoreButtonWholeOrNotAtAll) {
    setup.size = GetParam().size;
    StartIn(2);
    const auto& heroes = Get<IChestService>().HeroCardData();
    // Keeps the index below within the card data.
    ASSERT_LE(GetParam().heroes, static_cast<int>(heroes.size()));
    for (int i = 0; i < GetParam().heroes; ++i) {
        Get<IHeroService>().AddCart(heroes[static_cast<std::size_t>(i)].CartName(), 1);
    }
    Tap("slot1/heroSelectButton");
    Wait(1);
    SceneObject& screen = *GetEngine().Root().Find("ScreenCanvas/SelectHeroScreen");
    SceneObject& list = *screen.Find("scroll");
    SceneObject& unlockMore = *screen.Find("unlockMoreButton");
    // What the panel shows of it, and the list too once the button has followed the cards there.
    const auto expectWholeOrHidden = [&](std::string_view when) {
        const Rect button = ScreenRect(unlockMore);
        Rect seen = button.Intersection(ScreenRect(*screen.Find("panel")));
        // The list clips the button only while the button is its descendant; otherwise the panel
        // alone limits it.
        if (unlockMore.IsWithin(list)) {
            seen = seen.Intersection(ScreenRect(list));
        }
        // A button from 100 to 160 in a panel that ends at 150 is seen from 100 to 150, which is
        // neither whole nor empty, and fails.
        EXPECT_TRUE(seen == button || seen.IsEmpty()) << when << ": " << seen.min.y << " to " << seen.max.y
                                                      << " seen of " << button.min.y << " to " << button.max.y;
    };
    expectWholeOrHidden("at first");
    // As far down as a player can scroll.
    for (int drag = 0; drag < 4; ++drag) {
        const Rect shown = ScreenRect(list);
        // The drag runs from 20 pixels inside one edge to 20 inside the other, so both ends lie on
        // the list.
        Session().Press({shown.Center().x, shown.max.y - 20.0f});
        Session().Move({shown.Center().x, shown.min.y + 20.0f});
        Session().Release();
        Wait(1);
    }
    expectWholeOrHidden("at the end");
    // A hidden button passes the check above, so the end of the list also needs one that can be
    // tapped.
    EXPECT_TRUE(CanTap("unlockMoreButton"));
}

std::vector<HeroList> ListsAtTwoSizes() {
    std::vector<HeroList> lists;
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1080, 2340}}) {
        for (const int heroes : {1, 2, 3, 4, 6}) {
            lists.push_back({heroes, size});
        }
    }
    return lists;
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroListTest, ::testing::ValuesIn(ListsAtTwoSizes()), [](const auto& row) {
    return fmt::format("{}_{}x{}", row.param.heroes, row.param.size.width, row.param.size.height);
});

} // namespace
} // namespace Pellory::Testing
