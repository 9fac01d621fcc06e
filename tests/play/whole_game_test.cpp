/*
 * Plays the whole game through as a new player, restaurant by restaurant, and then checks that the
 * last one stays playable and survives a restart. While the fixture plays, a watcher registered
 * with the game's update task records figures that stand still too long, and the test reads its
 * findings after each restaurant. The run is skipped unless the build is optimised and free of the
 * address and thread sanitizers.
 */
#include <map>
#include <set>

#include "framework/core/task/i_update_task.h"
#include "game/scene/npc/customer.h"
#include "game/scene/npc/employee.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::IsEmpty;

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool IS_FAST_BUILD = true;
#else
constexpr bool IS_FAST_BUILD = false;
#endif

// Restaurants count from 0, so this is the seventh.
constexpr int LAST_RESTAURANT = 6;
constexpr int SECOND_HERO_SLOT_RESTAURANT = 3;
constexpr double LONGEST_STAY_SECONDS = 2 * 60 * 60;

/// Looks at the restaurant once a second, and notes any customer or busy employee who has long stood still.
class StuckWatch final : public Trackable {
public:
    StuckWatch(Engine& engine, IUpdateTask& updateTask) : _engine(engine) {
        updateTask.RegisterUpdateTask({this, &StuckWatch::Update});
    }

    const std::set<std::string>& Stuck() const { return _stuck; }

private:
    // Counted in looks, one per second of frames. A figure starts at 0 when first seen and gains 1
    // for each look at the same spot, so it is noted when it reaches 181.
    static constexpr int PATIENCE_SECONDS = 180;

    struct Stay {
        Vector2 position{};
        int seconds = 0;
    };

    void Update() {
        if (_engine.Time().frame % WindowlessHost::FRAMES_PER_SECOND != 0) {
            return;
        }
        // The map is rebuilt from the figures that have business now, so one that moves, leaves or
        // falls idle for a single look starts again from 0. Pointers from the earlier look serve
        // as keys and are not followed, since their figures may be gone.
        const auto earlier = std::exchange(_stays, {});
        for (const Behaviour* figure : FiguresWithBusiness()) {
            Stay& stay = _stays[figure] = {figure->Object().Position()};
            if (const auto last = earlier.find(figure);
                last != earlier.end() && last->second.position == stay.position) {
                stay.seconds = last->second.seconds + 1;
            }
            if (stay.seconds > PATIENCE_SECONDS) {
                // A set, so a figure stuck in one place for many looks is reported once.
                _stuck.insert(fmt::format("{} at {}, {}", figure->Object().Name(), stay.position.x, stay.position.y));
            }
        }
    }

    std::vector<const Behaviour*> FiguresWithBusiness() const {
        std::vector<const Behaviour*> figures;
        for (const Employee* employee : _engine.Root().GetBehavioursInChildren<Employee>()) {
            // An employee with nothing to do may stand still for as long as it likes.
            if (employee->IsRunning() && !employee->IsFree()) {
                figures.push_back(employee);
            }
        }
        for (const Customer* customer : _engine.Root().GetBehavioursInChildren<Customer>()) {
            if (customer->IsRunning()) {
                figures.push_back(customer);
            }
        }
        return figures;
    }

    Engine& _engine;
    std::map<const Behaviour*, Stay> _stays;
    std::set<std::string> _stuck;
};

class WholeGameTest : public PlaytestFixture {
protected:
    void SetUp() override {
        if (!IS_FAST_BUILD) {
            GTEST_SKIP() << "Five hours of play need the release build";
        }
    }

    void FinishTheLastRestaurant() const {
        constexpr double STRETCH_SECONDS = 120;
        for (double played = 0; played < LONGEST_STAY_SECONDS; played += STRETCH_SECONDS) {
            // Plays in stretches of two minutes, up to 60 of them, because there is no next
            // restaurant whose opening would mark the end. Both conditions must hold: no coin
            // upgrade left and the terms of renovation met.
            if (Play(STRETCH_SECONDS).coinUpgradesLeft == 0 && Get<IRestaurantsService>().CanRenovate().AreMet()) {
                return;
            }
        }
        FAIL() << "Not finished: " << Run("state");
    }

    void ReturnToTheRestaurant() const {
        WaitUntil([&] {
            if (State().screens.size() == 1) {
                return true;
            }
            // Takes back one screen per look until a single one remains.
            Run("back");
            return false;
        });
    }
};

TEST_F(WholeGameTest, ANewPlayerFinishesEveryRestaurantAndKeepsTheLast) {
    Start();
    StuckWatch watch(GetEngine(), Get<IUpdateTask>());

    for (int restaurant = 0; restaurant < LAST_RESTAURANT; ++restaurant) {
        SCOPED_TRACE(fmt::format("Restaurant {}", restaurant + 1));
        EXPECT_EQ(Play(LONGEST_STAY_SECONDS).coinUpgradesLeft, 0);
        ASSERT_THAT(watch.Stuck(), IsEmpty());
        ASSERT_EQ(State().restaurant, restaurant + 1) << Run("state");
        // `restaurant` is still the one just finished, while the state already shows the next.
        if (restaurant == SECOND_HERO_SLOT_RESTAURANT) {
            EXPECT_EQ(Get<IHeroService>().UnlockedSlots(), 1);
        }
    }
    // The failure inside the helper ends only the helper; this wrapper makes it end the test.
    ASSERT_NO_FATAL_FAILURE(FinishTheLastRestaurant());
    EXPECT_THAT(watch.Stuck(), IsEmpty());

    ReturnToTheRestaurant();
    const GameState finished = State();
    Tap("MainMenuScreen/renovateButton");
    Wait(1);
    ASSERT_TRUE(IsOpen("RenovatePopUp"));
    // The last restaurant meets its terms, yet it cannot be completed: the popup offers the other
    // button instead.
    EXPECT_FALSE(CanTap("RenovatePopUp/completeButton"));
    Tap("RenovatePopUp/comingSoonButton");
    Wait(30);
    EXPECT_EQ(State().restaurant, LAST_RESTAURANT);
    // Tapping that button must cost no stations and no gems, and sales must go on.
    EXPECT_EQ(State().stations, finished.stations);
    EXPECT_EQ(State().gems, finished.gems);
    EXPECT_GT(State().dishes, finished.dishes);

    Restart();
    Wait(5);
    EXPECT_EQ(State().restaurant, LAST_RESTAURANT);
    EXPECT_EQ(State().stations, finished.stations);
    EXPECT_TRUE(Get<IRestaurantsService>().CanRenovate().AreMet());
}

} // namespace
} // namespace Pellory::Testing
