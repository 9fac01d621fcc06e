#include "engine/ui/canvas.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/rect_transform.h"
#include "tests/play/shop_fixture.h"

namespace Pellory::Testing {
namespace {

/// The shop's title and awning hang over the top of its list.
class ShopReachTest : public ShopFixture {
protected:
    Rect Bounds(std::string_view path) const {
        SceneObject& object = *GetEngine().Root().Find(path);
        return ScreenBounds(object.GetBehaviourInParents<Canvas>()->View(), object,
                            RectTransform::Of(object).LocalRect());
    }

    /// Drags the list by hand, and holds still before letting go, until `path` has its middle at `y`.
    void DragUntil(std::string_view path, float y) const {
        for (int tries = 0; tries < 6 && std::abs(Bounds(path).Center().y - y) > 2.0f; ++tries) {
            const float by = std::clamp(y - Bounds(path).Center().y, -500.0f, 500.0f);
            const Vector2 start{270.0f, by < 0.0f ? 800.0f : 300.0f};
            Session().Press(start);
            // Out past the distance at which a press becomes a drag, then to the place wanted.
            Session().Move(start + Vector2(0.0f, by < 0.0f ? -60.0f : 60.0f));
            for (int step = 1; step <= 10; ++step) {
                Session().Move(start + Vector2(0.0f, by * static_cast<float>(step) / 10.0f));
            }
            Wait(0.5);
            Session().Release();
            Wait(1);
        }
        ASSERT_NEAR(Bounds(path).Center().y, y, 2.0f) << path;
    }

    void TapAt(Vector2 point) const { Run(fmt::format("tap {} {}", point.x, point.y)); }
};

// A pack's button that has scrolled under the title is out of sight, and so out of reach: a tap on the title, its
// edge or the awning beside it buys nothing, and a drag from there moves nothing. Out from under it, the button works
// again.
TEST_F(ShopReachTest, WhatScrolledUnderTheTitleTakesNoTap) {
    StartEarning();
    Open("ShopScreen");
    const Rect sign = Bounds("ShopScreen/sign");
    const Rect list = Bounds("ShopScreen/scroll");
    ASSERT_LT(list.min.y, sign.max.y) << "The title no longer hangs over the list";
    for (const std::string_view pack : {"packOffer_Mega", "big_deal"}) {
        SCOPED_TRACE(pack);
        const std::string button = fmt::format("ShopScreen/{}/buyButton", pack);
        for (const float y : {sign.Center().y, sign.max.y - 1.0f, list.min.y}) {
            DragUntil(button, y);
            EXPECT_TRUE(y > sign.Center().y || !CanTap(button));
            for (const Vector2 point : {Vector2(sign.Center().x, y), Vector2(Bounds(button).max.x - 2.0f, y)}) {
                TapAt(point);
                Wait(0.5);
                EXPECT_FALSE(CanTap("cancelButton")) << "The store sheet opened at " << point.x << " " << point.y;
                EXPECT_EQ(TopScreen(), "ShopScreen");
            }
            // A drag that starts on the title leaves the list where it is.
            Session().Press({sign.Center().x, y});
            Session().Move({sign.Center().x, y + 200.0f});
            Wait(0.2);
            Session().Release();
            Wait(1);
            EXPECT_NEAR(Bounds(button).Center().y, y, 2.0f);
        }
        DragUntil(button, (list.min.y + list.max.y) / 2.0f);
        Tap(button);
        Tap("cancelButton");
        AwaitResult();
        Tap("failButton");
        Wait(0.5);
    }
}

} // namespace
} // namespace Pellory::Testing
