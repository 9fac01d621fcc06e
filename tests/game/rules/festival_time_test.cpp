/*
 * Checks the counter of time spent in the festival and its milestones, both read back from
 * storage.
 */
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/festival/festival_spent_time_analytic.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

class FestivalTimeTest : public RulesFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        RulesFixture::AddServices(services);
        services.AddSingleton<FestivalSpentTimeAnalytic>();
    }

    float SecondsCounted() const { return Get<IStorage>().GetValue("timspinfes", 0.0f); }
    int MilestonesReported() const { return Get<IStorage>().GetValue("lastimchus", 0); }
};

TEST_F(FestivalTimeTest, CountsOnlyInTheFestivalAndReportsEachMilestoneOnce) {
    // Starts just short of the first milestone, which lies above 295 and no higher than 305.
    Get<IStorage>().SetValue("timspinfes", 290.0f);
    EnterFestival();
    // A second entry must not make the time count twice: 290 goes to 295 in the first steps.
    EnterFestival();
    Step(6);
    EXPECT_EQ(SecondsCounted(), 295);
    EXPECT_EQ(MilestonesReported(), 0);
    Step(10);
    EXPECT_EQ(MilestonesReported(), 1);

    CloseLevel();
    Get<IGameplayService>().SetGameplayType(EGamplayType::Normal);
    EnterActiveLevel();
    Step(10);
    // Ten more steps in a normal restaurant leave the 305 reached in the festival.
    EXPECT_EQ(SecondsCounted(), 305);
}

} // namespace
} // namespace Pellory::RulesTesting
