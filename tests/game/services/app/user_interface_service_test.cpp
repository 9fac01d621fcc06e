/*
 * Checks two text helpers of the user interface service, the festival countdown and the rank range
 * label, at the values where their output changes form.
 */
#include "game/services/app/user_interface_service.h"

#include <gtest/gtest.h>

#include "game/data/festival/festival_reward_data.h"

namespace Pellory {
namespace {

TEST(UserInterfaceServiceTest, ACountdownLeavesOutEmptyUnitsAndShowsSecondsOnlyAtTheEnd) {
    // 86,700 seconds are 1 day, 0 hours and 5 minutes, so the hours vanish. 3,659 are 1 hour, 0
    // minutes and 59 seconds, and the seconds are dropped because a larger unit is shown. Zero
    // keeps its unit, a negative time does not.
    const std::pair<double, const char*> cases[] = {{86'700, "1<size=18>D</size> 5<size=18>M</size>"},
                                                    {3'659, "1<size=18>H</size>"},
                                                    {42, "42<size=18>S</size>"},
                                                    {0, "0<size=18>S</size>"},
                                                    {-5, "0"},
                                                    {-60, "0"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(UserInterfaceService().FestivalTimeFormat(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST(UserInterfaceServiceTest, ARankIndexOutsideTheRangesHasNoText) {
    const RankRange ranges[] = {{1, 1}, {2, 3}};
    const UserInterfaceService service;
    EXPECT_EQ(service.GetUserRankRange(1, ranges), "2\u20133");
    // One below the first index, one past the last, and the largest int.
    for (const int index : {-1, 2, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(service.GetUserRankRange(index, ranges), "");
    }
}

} // namespace
} // namespace Pellory
