/*
 * Fills the lists with sample rows on request and finds the player's rank in them. Requests finish
 * at once: the callback runs before the request returns.
 */
#include "game/doubles/fake_leaderboard_service.h"

#include <algorithm>
#include <utility>

namespace Pellory {

// Searches the rows around the player before the top rows, and the first match decides. Without a
// matching row, as before any request, the result is empty.
std::optional<int> FakeLeaderboardService::UserPosition() const {
    for (const std::span<const PlayerBoardData> rows : {UserItems(), TopItems()}) {
        if (const auto row = std::ranges::find(rows, UserId(), &PlayerBoardData::UserId); row != rows.end()) {
            return row->Rank();
        }
    }
    return std::nullopt;
}

// An ordinary submission is accepted and its score discarded, leaving the sample rows unchanged;
// only a forced one is refused.
void FakeLeaderboardService::SubmitScore(int, bool forceUpdate) {
    if (forceUpdate) {
        NotImplemented();
    }
}

// The last row takes the id from UserId(), so with the id "1" UserPosition() then gives 11.
void FakeLeaderboardService::RequestCurrentFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) {
    _userList = {
        {"1000", "Player1", 6500, 4},  {"1001", "Player2", 6400, 5},    {"1002", "Player3", 6300, 6},
        {"1003", "Player4", 6200, 7},  {"1005", "Player5", 6100, 8},    {"1006", "Player6", 6000, 9},
        {"1007", "Player7", 5900, 10}, {UserId(), "Player7", 5900, 11},
    };
    // Called after the list is filled, so the callback can already read the rows.
    onDone(ELeadboarState::Success);
}

void FakeLeaderboardService::RequestEndFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) {
    RequestCurrentFestivalAroundPlayerLeaderboard(std::move(onDone));
}

// Leaves the rows around the player as they are.
void FakeLeaderboardService::RequestTopLeaderboard(Action<ELeadboarState> onDone) {
    _topList = {{"2000", "Player100", 9500, 1}, {"2001", "Player200", 8400, 2}, {"2002", "Player300", 9300, 3}};
    onDone(ELeadboarState::Success);
}

} // namespace Pellory
