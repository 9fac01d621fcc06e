/*
 * Lets the automatic player start from an empty folder, and checks that it gets ahead without long
 * waits and that one seed gives one answer.
 */
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using AttentivePlayerTest = PlaytestFixture;

TEST_F(AttentivePlayerTest, ReachesTheSecondRestaurantFromAnEmptyFolder) {
    Launch();
    const PlayReport report = Play(1200);
    EXPECT_EQ(State().restaurant, 1);
    EXPECT_LT(report.playedSeconds, 1200);
    EXPECT_GT(report.longestWaitSeconds, 0);
    EXPECT_LT(report.longestWaitSeconds, report.playedSeconds / 2);

    const int dishes = State().dishes;
    EXPECT_NEAR(Play(90).playedSeconds, 90, 0.5);
    EXPECT_GT(State().dishes, dishes);
    EXPECT_EQ(State().errors, 0);
}

TEST_F(AttentivePlayerTest, PlaysTheSameGameForTheSameSeed) {
    const PlaytestSetup fresh = setup;
    Launch();
    const std::string answer = Run("play 150 ads");
    Stop();

    // Folder and setup both go back to how they were before the first launch, so that nothing of
    // the first run reaches the second.
    std::filesystem::remove_all(fresh.dataFolder);
    setup = fresh;
    Launch();
    EXPECT_EQ(Run("play 150 ads"), answer);
}

} // namespace
} // namespace Pellory::Testing
