/*
 * Checks where rectangles end up for anchors, columns, rows, grids and labels. Each test describes
 * a small tree in JSON, shows it through the shared fixture and compares Edges, which gives left,
 * bottom, right and top in canvas units, with y up and zero at the centre of the screen. Changes
 * to the window go into setup before Show, as the tree is laid out for that window.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Orvane::Testing {
namespace {

using ::testing::ElementsAre;
using Layout = UiFixture;

TEST_F(Layout, AnchorsFollowATallerWindow) {
    // The canvas keeps its width of 1080 and grows to a height of 2340, so its edges lie at 540
    // and 1170 from the centre.
    setup.host.height = 1170;
    Show(R"([{"name": "corner", "Rect": {"anchor": "top-left", "size": [100, 50], "offset": [10, -20]}},
             {"name": "footer", "Rect": {"anchor": "stretch-bottom", "size": [0, 200], "margin": [40, 0]}},
             {"name": "tip", "Rect": {"size": 100, "pivot": [0.5, 0]}},
             {"name": "bare", "children": [{"name": "inner", "Rect": {"margin": [1, 2, 3, 4]}}]}])");
    EXPECT_THAT(Edges("corner"), ElementsAre(-530, 1100, -430, 1150));
    EXPECT_THAT(Edges("footer"), ElementsAre(-500, -1170, 500, -970));
    EXPECT_THAT(Edges("tip"), ElementsAre(-50, 0, 50, 100));
    // The parent has no Rect and fills the canvas. The margin reads left, top, right, bottom: -540
    // + 1, 1170 - 2, 540 - 3 and -1170 + 4.
    EXPECT_THAT(Edges("inner"), ElementsAre(-539, -1166, 537, 1168));
}

TEST_F(Layout, AWiderWindowWidensTheCanvas) {
    setup.host.width = 960;
    Show(R"([{"name": "all"}, {"name": "page", "Rect": {"maxSize": [1080, 0]}}])");
    EXPECT_THAT(Edges("all"), ElementsAre(-960, -960, 960, 960));
    // The limit holds the page at 1080 on a canvas of 1920 and centres it. A limit of 0 leaves the
    // height free.
    EXPECT_THAT(Edges("page"), ElementsAre(-540, -960, 540, 960));
}

TEST_F(Layout, AColumnFitsItsActiveChildrenAndTakesInPooledRows) {
    Show(R"([{"name": "list", "Rect": {"anchor": "top", "size": [400, 0]}, "Column": {"padding": 10, "spacing": 20},
              "children": [{"name": "a", "Rect": {"size": 100}},
                           {"name": "b", "Rect": {"anchor": "stretch", "size": [0, 50]}}]}])");
    // The height comes from the children: 10 + 100 + 20 + 50 + 10 = 190, measured down from the
    // top edge at 960.
    EXPECT_THAT(Edges("list"), ElementsAre(-200, 770, 200, 960));
    EXPECT_THAT(Edges("b"), ElementsAre(-190, 780, 190, 830));

    // A row taken out, as a pool would do it, closes its gap: b moves up to the padding at 950.
    Find("a").SetParent(nullptr);
    EXPECT_THAT(Edges("b"), ElementsAre(-190, 900, 190, 950));

    Find("a").SetParent(&Find("list"));
    // Stands for the stale position of a reused row. The column overrides it and places a last,
    // below b.
    Find("a").SetLocalPosition({0, 0});
    EXPECT_THAT(Edges("a"), ElementsAre(-50, 780, 50, 880));

    Find("b").SetActive(false);
    EXPECT_THAT(Edges("list"), ElementsAre(-200, 840, 200, 960));
}

TEST_F(Layout, ARowSharesSpareRoomAndAGridWraps) {
    Show(R"([{"Rect": {"size": [500, 100]}, "Row": {}, "children": [
                 {"Rect": {"size": 100}}, {"Rect": {"grow": 1}}, {"name": "wide", "Rect": {"grow": 3}}]},
             {"name": "grid", "Rect": {"size": [250, 0]}, "Grid": {"cell": 100, "spacing": 10, "centerLastRow": true},
              "children": [{}, {}, {"name": "last"}]}])");
    // The fixed child takes 100 of 500. The other 400 are shared one to three, so wide gets 300.
    EXPECT_THAT(Edges("wide"), ElementsAre(-50, -50, 250, 50));
    // Two cells and a gap need 210 of the 250, and a third would need 320. Three children thus
    // make two rows, 210 high.
    EXPECT_THAT(Edges("grid"), ElementsAre(-125, -105, 125, 105));
    EXPECT_THAT(Edges("last"), ElementsAre(-50, -105, 50, -5));
}

TEST_F(Layout, ALabelPushesItsNeighbourThenShrinksThenReportsClipping) {
    Show(R"([{"Rect": {"size": [400, 60]}, "Row": {}, "children": [{"name": "icon", "Rect": {"size": 60}},
              {"name": "label", "Label": {"text": "1", "fontSize": 40, "minFontSize": 20}}]}])");
    Label& label = Get<Label>("label");
    // Icon and label are centred together, so the icon's left edge is at minus half of 60 plus the
    // label's width. Above -60 means that the label is narrower than 60.
    EXPECT_GT(Edges("icon")[0], -60);

    label.SetText("Améliorer le restaurant");
    // The long text takes all the room there is, which pushes the icon to the row's edge at -200.
    // The label then shrinks to fit the rest.
    EXPECT_EQ(Edges("icon")[0], -200);
    EXPECT_FALSE(label.IsClipped());

    label.SetText(std::string(80, 'W'));
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(Layout, AMovedObjectKeepsItsShiftWhenLayoutRunsAgain) {
    Show(R"([{"name": "box", "Rect": {"size": 200}, "children": [
                 {"name": "dot", "Rect": {"anchor": "right", "size": 20}}]}])");
    Tween::MoveLocal(Find("dot"), Find("dot").LocalPosition() + Vector2(0, 30), 0.1f);
    // Longer than the tween, so the shift of 30 is complete before the layout runs again.
    host->Step(0.2);
    Get<RectTransform>("box").SetWidth(400);
    // The anchor carries the dot along to the new right edge at 200, and the 30 units of the tween
    // stay on top of that.
    EXPECT_THAT(Edges("dot"), ElementsAre(180, 20, 200, 40));
}

} // namespace
} // namespace Orvane::Testing
