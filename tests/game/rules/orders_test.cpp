/*
 * Follows orders, dishes and tips through the restaurant. Customers order, a station takes an
 * order, a dish reaches a table and the serving job names who receives it, with the tests playing
 * the staff in between. Random choices are checked over hundreds of customers against wide
 * margins, not one by one. The later tests cover figures that go back to their pool and tips that
 * pile up until they are tapped.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_npc_service.h"
#include "game/services/abstraction/i_tip_service.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

using enum EFoodType;
using ::testing::ElementsAre;

class OrdersTest : public RulesFixture {
protected:
    /// How many dishes of each food, in the order asked for.
    static std::vector<int> Lines(const std::vector<OrderPtr>& orders) {
        std::vector<int> lines;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            if (i == 0 || orders[i]->FoodType() != orders[i - 1]->FoodType()) {
                lines.push_back(0);
            }
            ++lines.back();
        }
        return lines;
    }

    FakeCustomer first;
    FakeCustomer second;
};

TEST_F(OrdersTest, AnOrderGrowsWithTheKitchenAndComesInThrees) {
    Renovate();
    // With no food unlocked there is nothing to ask for, and the order is empty rather than an
    // error.
    EXPECT_TRUE(Restaurant().CreateOrder(first).empty());
    for (const EFoodType food : {Coffee, Fries, Pizza, Soda}) {
        Unlock(food);
        LevelUp(food, 1);
    }

    std::map<std::size_t, int> sizes;
    std::map<EFoodType, int> dishes;
    for (int customer = 0; customer < 400; ++customer) {
        const std::vector<OrderPtr> orders = Restaurant().CreateOrder(first);
        ++sizes[orders.size()];
        ASSERT_LE(Lines(orders).size(), 2u);
        ASSERT_GE(Lines(orders).front(), 3);
        for (const OrderPtr& order : orders) {
            ++dishes[order->FoodType()];
        }
    }
    EXPECT_THAT(sizes, ElementsAre(::testing::Key(4), ::testing::Key(5), ::testing::Key(6)));
    // Five dishes are expected in 70% of the orders: 280 of 400, give or take 40.
    EXPECT_NEAR(sizes[5], 280, 40);
    // Every food is given the same cooking time in all: 2 s a coffee, 5 s a soda.
    EXPECT_NEAR(dishes[Coffee] * 2, dishes[Soda] * 5, 15);
}

TEST_F(OrdersTest, ANewFoodStartsLevelWithTheOthers) {
    Unlock(Donut);
    Foods().AddFoodPoint(Donut, 12);
    Unlock(Coffee);
    // Coffee starts with the 12 points Donut already has. Starting at 0 it would be the minimum at
    // once and take the coming orders for itself.
    EXPECT_EQ(Foods().GetMinimumFoodPoint(), Donut);
    Foods().CustomerReceivedFood(Coffee);
    // Coffee becomes the minimum here, so receiving a food lowers its points.
    EXPECT_EQ(Foods().GetMinimumFoodPoint(), Coffee);
}

TEST_F(OrdersTest, EachWaitingCustomerIsHandedOutOnce) {
    Restaurant().AddOrderable(first);
    Restaurant().AddOrderable(second);
    second.isWaiting = true;
    EXPECT_EQ(Restaurant().GetNonOrderedCustomer(), &second);
    // The second customer's isWaiting is still true, so the service itself has to remember whom it
    // has handed out.
    EXPECT_EQ(Restaurant().GetNonOrderedCustomer(), nullptr);
    EXPECT_EQ(Restaurant().TotalCustomerCount(), 2);
}

TEST_F(OrdersTest, ADishGoesFromAStationOverATableToWhoeverOrderedFirst) {
    FakeStation& station = Unlock(Donut);
    FakeTable left;
    FakeTable right;
    Restaurant().RegisterFoodHolder(left);
    Restaurant().RegisterFoodHolder(right);
    const std::vector<OrderPtr> firstOrders = Restaurant().CreateOrder(first);
    const std::vector<OrderPtr> secondOrders = Restaurant().CreateOrder(second);

    const CookingJob cooking = Restaurant().GetOrder();
    // Giving out the job also marks the station as used, which is why the next GetOrder comes back
    // without an order.
    EXPECT_EQ(cooking.foodMaker, &station);
    EXPECT_EQ(cooking.order, firstOrders.front());
    EXPECT_EQ(Restaurant().GetOrder().order, nullptr) << "the only station is busy";
    EXPECT_EQ(Restaurant().GetFoodFromFoodTable().order, nullptr);

    EXPECT_EQ(Restaurant().GetSolitudeTable(), &left);
    // Asking twice must give two different tables, or two workers would carry their dishes to the
    // same one.
    EXPECT_EQ(Restaurant().GetSolitudeTable(), &right);
    // The test takes the worker's part here: the fake station cooks nothing, so the dish is made
    // by the food service and put down directly.
    right.ReceiveTheFood(Foods().CreateFood(Donut), cooking.order);
    const ServingJob serving = Restaurant().GetFoodFromFoodTable();
    EXPECT_EQ(serving.giver, &right);
    EXPECT_EQ(serving.receiver, &first);
    EXPECT_EQ(serving.order, cooking.order);
    EXPECT_EQ(Restaurant().TotalFoodCount(), 1);

    Restaurant().RemoveOrder(secondOrders.front());
    // Two orders are gone: the one that was cooked and handed to a server, and the one removed
    // just above.
    EXPECT_EQ(Restaurant().GetCustomerOrders().size(), firstOrders.size() + secondOrders.size() - 2);
}

TEST_F(OrdersTest, FiguresMayLeaveMidFrameAndAllGoBackWhenTheLevelCloses) {
    auto& npcs = Get<INpcService>();
    auto& leaving = dynamic_cast<FakeCustomer&>(npcs.GetNewEmployee());
    auto& staying = dynamic_cast<FakeCustomer&>(npcs.GetNewEmployee());
    auto& dish = dynamic_cast<FakeDish&>(Foods().CreateFood(Donut));
    SceneObject& table = GetEngine().CreateObject("Table");
    dish.SetParent(&table);
    // Removes the figure from inside its own update, while the frame is still going through the
    // others. The next figure must neither be skipped nor updated twice.
    leaving.onUpdate = [&] { npcs.RemoveNpc(&leaving); };
    StepFrame();
    EXPECT_EQ(staying.frames, 1);
    EXPECT_EQ(staying.Object().Name(), "Worker");

    const Handle<FakeDish> pooledDish = &dish;
    CloseLevel();
    // The dish was a child of the table. It outlives the table's destruction only if closing the
    // level has taken it off first.
    table.Destroy();
    StepFrame();
    // One frame each from before the level closed. The frame just stepped must reach neither of
    // them.
    EXPECT_EQ(leaving.frames + staying.frames, 2);
    EXPECT_FALSE(staying.Object().IsActiveSelf());
    EXPECT_TRUE(pooledDish);
}

// Puts one tip point in the scene and unlocks one food, so that tips have a place to lie and an
// income to be worked out from.
class TipsTest : public RulesFixture {
protected:
    static constexpr Vector2 TIP_POINT{1.0f, 2.0f};

    void SetUp() override {
        RulesFixture::SetUp();
        SceneObject& point = GetEngine().CreateObject("TipPoint");
        point.SetPosition(TIP_POINT);
        Tips().RegisterTipPoint(0, &point);
        Unlock(Donut);
    }

    ITipService& Tips() const { return Get<ITipService>(); }

    void TapTip() {
        StepFrame();
        // A tap is given in screen coordinates, so the point in the world goes through the main
        // camera first.
        Host().Tap(GetEngine().GetSystem<Renderer>().MainCamera().WorldToScreenPoint(TIP_POINT));
    }
};

TEST_F(TipsTest, PileUpAndPayOnceWithoutBoostsWhenTapped) {
    Get<IDecorationService>().AddTimeFor2xIncome();
    Tips().CreateTip(0, 1.0f);
    Tips().CreateTip(0, 2.0f);
    // The second tip joins the pile without a second sound.
    EXPECT_EQ(player.heard["Tip"], 1);

    player.isInTutorial = true;
    TapTip();
    // A tap during the tutorial pays nothing and leaves the pile where it is, for the tap that
    // follows.
    EXPECT_EQ(Coins(), "0.00");
    player.isInTutorial = false;
    TapTip();
    TapTip();
    // The doubled income from the start of the test would make this 72. The second of the two taps
    // finds nothing left to pay.
    EXPECT_EQ(Coins(), "36.0"); // 4 x 3 x (1 + 2)

    Tips().CreateTip(0, 1.0f);
    CloseLevel();
    TapTip();
    // The tip that was still lying there goes with the level and is not paid.
    EXPECT_EQ(Coins(), "36.0");
}

TEST_F(TipsTest, TheChanceBuildsUpUntilSomebodyTips) {
    std::set<int> gaps;
    int gap = 0;
    for (int customer = 0; customer < 500; ++customer) {
        const int before = player.heard["Tip"];
        Tips().CheckAndCreateTip(0, 1, 0.0f, 1.0f);
        ++gap;
        if (player.heard["Tip"] > before) {
            // Notes how many customers it took to get this tip and starts counting again from 0.
            gaps.insert(std::exchange(gap, 0));
            // Collects the tip. Left lying, it would swallow the sound of the next one, and the
            // sound is how this loop notices a tip.
            TapTip();
        }
    }
    // The gaps vary, so tips do not come at a fixed beat, yet none is longer than ten customers.
    EXPECT_GT(gaps.size(), 4u);
    EXPECT_LE(*gaps.rbegin(), 10);

    Renovate();
    EXPECT_TRUE(Tips().CanCreateTip(1, 0.0f, 0.0f)) << "from the second restaurant on, the first customer tips";
    EXPECT_FALSE(Tips().CanCreateTip(2, 0.0f, 0.0f));
}

} // namespace
} // namespace Pellory::RulesTesting
