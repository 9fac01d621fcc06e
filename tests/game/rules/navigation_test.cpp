/*
 * Checks path finding over small graphs of way points, and the two heaps. A test adds points,
 * links them by hand and compares the route, which runs from the goal back to the start. Positions
 * are matched to nearby way points, while the overload with names looks the points up directly.
 */
#include <list>

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "game/services/abstraction/i_way_point.h"
#include "game/services/navigation/navigation_service.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;

class NavigationTest : public ::testing::Test {
protected:
    struct Point final : IWayPoint {
        const std::string& PointName() const override { return name; }
        const std::vector<IWayPoint*>& Neighbours() const override { return neighbours; }
        Vector2 Position() const override { return position; }

        std::string name;
        Vector2 position{0.0f};
        std::vector<IWayPoint*> neighbours;
    };

    Point& Add(std::string name, Vector2 position) {
        Point& point = _points.emplace_back();
        point.name = std::move(name);
        point.position = position;
        _graph.push_back(&point);
        // Sets up the whole graph again for each new point. The tests link neighbours after this
        // call, so the search has to see edges that were added later.
        navigation.SetupWayPoints(_graph);
        return point;
    }

    std::vector<Vector2> Route(Vector2 from, Vector2 to) {
        // Starts with a stray point, so a route that comes back empty proves that FindPath clears
        // what it is given.
        std::vector<Vector2> route{Vector2(99.0f)};
        navigation.FindPath(from, to, route);
        return route;
    }

    NavigationService navigation;

private:
    // A list, because the graph and the neighbours hold pointers to its points, and adding to a
    // list does not move the earlier ones.
    std::list<Point> _points;
    std::vector<IWayPoint*> _graph;
};

TEST_F(NavigationTest, RoutesComeGoalFirstAndFollowTheEdgesOneWay) {
    Point& s = Add("s", {0, 0});
    Point& a = Add("a", {0, 2});
    Point& g = Add("g", {2, 2});
    s.neighbours = {&a};
    a.neighbours = {&s, &g};

    // The second round repeats the searches, to show that nothing left over from the first one
    // changes the result.
    for (int search = 0; search < 2; ++search) {
        // The start is equally far from "s" and "a", and the route begins at "s", the one added
        // first.
        EXPECT_THAT(Route({0, 1}, {3, 3}), ElementsAre(g.position, a.position, s.position));
        // No edge leads out of "g", so the way back is empty although the way there exists.
        EXPECT_THAT(Route(g.position, s.position), ElementsAre());
    }
    std::vector<Vector2> named;
    navigation.FindPath("a", "s", named);
    EXPECT_THAT(named, ElementsAre(s.position, a.position));
    navigation.FindPath("a", "nowhere", named);
    EXPECT_THAT(named, ElementsAre());
}

TEST_F(NavigationTest, AShortWalkNeedsNoWayPoints) {
    EXPECT_THAT(Route({0, 0}, {1, 0}), ElementsAre(Vector2(1, 0), Vector2(0, 0)));
    Add("only", {5, 5});
    EXPECT_THAT(Route({0, 0}, {1, 0}), ElementsAre(Vector2(1, 0), Vector2(0, 0)));
}

TEST_F(NavigationTest, SquaredLengthsFavourShortStepsButTheFirstDiscoveryStands) {
    Point& s = Add("s", {0, 0});
    Point& straight = Add("straight", {1, 0});
    Point& aside = Add("aside", {3, 1});
    Point& g = Add("g", {6, 0});
    s.neighbours = {&straight, &aside};
    straight.neighbours = aside.neighbours = {&g};
    // Squared, the straight way costs 1 + 25 = 26 and the way aside 10 + 10 = 20, so the detour
    // wins although it is longer in true length.
    EXPECT_THAT(Route(s.position, g.position), ElementsAre(g.position, aside.position, s.position));

    s.neighbours.push_back(&g);
    // The direct edge costs 36, more than the 20 by way of "aside". It still wins, because "g" is
    // found from "s" first and is not given a cheaper parent later.
    EXPECT_THAT(Route(s.position, g.position), ElementsAre(g.position, s.position));
}

TEST(MinHeapTest, GivesKeysBackInRisingOrder) {
    Random random(7);
    MinHeap<int> heap(4);
    // Far more keys than the 4 the heap was made with, and drawn from so few values that many
    // repeat.
    std::vector<int> keys(200);
    for (int& key : keys) {
        key = random.Range(1, 50);
        heap.Insert(key, static_cast<float>(key));
    }
    std::ranges::sort(keys);
    for (const int key : keys) {
        ASSERT_EQ(heap.Remove().item, key);
    }
    // An empty heap gives a default item and does not fail.
    EXPECT_EQ(heap.Remove().item, 0);
}

TEST(MaxHeapTest, GivesKeysBackInFallingOrder) {
    MaxHeap<int> heap(4);
    for (const int key : {5, 3, 8, 1, 4}) {
        heap.Insert(key, static_cast<float>(key));
    }
    for (const int key : {8, 5, 4, 3, 1}) {
        EXPECT_EQ(heap.Remove().item, key);
    }
}

} // namespace
} // namespace Pellory
