/*
 * Fills the leaderboard in up to two steps. OnShow clears the list and requests the top places; if
 * the player's own row is not among them, a second request brings the rows around the player,
 * grouped under headers by prize range. Both answers pass through Expect, which drops those of an
 * earlier visit. Rows and headers come from a pool and go back to it at the next OnShow.
 */
#include "game/ui/festival/leaderboard.h"

#include <algorithm>
#include <optional>

#include "game/data/common/ui_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/ui/festival/leaderboard_item.h"
#include "game/ui/festival/leaderboard_rank_info.h"

namespace Pellory {
namespace {

// Ranks count from 0, so the top places are ranks 0, 1 and 2.
constexpr int TOP_PLACES = 3;

} // namespace

void Leaderboard::Configure(const JsonView&) {
    _scrollView = Part<ScrollView>("scroll");
    _loadingPanel = Part("loadingPanel");
}

void Leaderboard::Initialization(ILeaderboardService& leaderboardService, IPool& pool,
                                 IAuthenticationService& authenticationService, IToast& toast,
                                 IFestivalService& festivalService, IUserInterfaceService& userInterfaceService) {
    _leaderboardService = &leaderboardService;
    _pool = &pool;
    _authenticationService = &authenticationService;
    _toast = &toast;
    _festivalService = &festivalService;
    _userInterfaceService = &userInterfaceService;
}

void Leaderboard::OnShow() {
    // Makes answers to earlier requests stale before the new one goes out; without it, a slow
    // answer could add its rows a second time.
    ++_visit;
    ReturnRows();
    _scrollView->ScrollToStart();
    _loadingPanel->SetActive(true);
    _leaderboardService->RequestTopLeaderboard(Expect(&Leaderboard::RequestTopLeaderboardDone));
}

void Leaderboard::OnClose() {
    // Only the number and the loading panel change here. The rows stay in the list until the next
    // OnShow returns them.
    ++_visit;
    _loadingPanel->SetActive(false);
}

Action<ELeadboarState> Leaderboard::Expect(AnswerHandler onSuccess) {
    return {this, [this, onSuccess, visit = _visit](ELeadboarState state) {
                // The number was copied when the request was made. If it was 3 and the tab has
                // since been closed and reopened, _visit is 5 and the answer is dropped. The
                // loading panel is left alone then, as it now belongs to the newer visit.
                if (visit != _visit) {
                    return;
                }
                _loadingPanel->SetActive(false);
                if (state == ELeadboarState::Success) {
                    (this->*onSuccess)();
                } else {
                    ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Failed_To_Get_Leaderboard);
                }
            }};
}

void Leaderboard::RequestTopLeaderboardDone() {
    CreateListOfLeaderboardItem(_leaderboardService->TopItems(), true, true);
    // The service remembers a top place from earlier answers; only these rows say whether it is still held.
    if (!_ownItem) {
        _leaderboardService->RequestCurrentFestivalAroundPlayerLeaderboard(
            Expect(&Leaderboard::RequestPlayerLeaderboardDone));
    }
}

void Leaderboard::RequestPlayerLeaderboardDone() {
    // The rows around the player may reach into better paid ranges, so each range has its header over its first row.
    const std::string playerId = _authenticationService->BackendPlayerId();
    // Read once before the loop, so every header is compared with the same range when the player's
    // own is marked.
    const int playersRange = PlayersRankIndex();
    std::optional<int> shownRange;
    for (const PlayerBoardData& entry : _leaderboardService->UserItems()) {
        // The top places are already in the list from the first answer, so showing them again
        // would double them.
        if (entry.Rank() < TOP_PLACES) {
            continue;
        }
        // An empty optional differs from every number, so the first row shown gets a header. For
        // ranges 1, 1, 2 the headers come before the first and the third row.
        if (const int rankIndex = RankIndexOf(entry, playerId); rankIndex != shownRange) {
            _rankInfo.Add(*_pool, _scrollView->Content())
                .SetUI(*_festivalService, *_userInterfaceService, rankIndex, rankIndex == playersRange);
            shownRange = rankIndex;
        }
        AddRow(entry, false, playerId);
    }
    // No row was shown, so the player's range still gets its header, marked as their own.
    if (!shownRange) {
        _rankInfo.Add(*_pool, _scrollView->Content())
            .SetUI(*_festivalService, *_userInterfaceService, playersRange, true);
    }
}

int Leaderboard::RankIndexOf(const PlayerBoardData& entry, const std::string& playerId) const {
    // The player's own row takes the same index as the header comparison, so the two cannot
    // disagree even if the rank in the row would give another range.
    if (entry.UserId() == playerId) {
        return PlayersRankIndex();
    }
    const std::string festivalId = _festivalService->FestivalId();
    // The board keeps players without a cup, but no range counts them.
    return entry.Score() > 0 ? std::min(_festivalService->CalculateUserRankIndex(festivalId, entry.Rank()), Unranked())
                             : Unranked();
}

int Leaderboard::PlayersRankIndex() const {
    // Never goes past the unranked index: with 4 ranges, an index of 9 becomes 4.
    return std::clamp(_leaderboardService->UserRankIndex(), 0, Unranked());
}

int Leaderboard::Unranked() const {
    // Ranges are indexed from 0, so their number is the first index that belongs to none of them.
    return static_cast<int>(_festivalService->GetFestivalRankRanges(_festivalService->FestivalId()).size());
}

void Leaderboard::CreateListOfLeaderboardItem(std::span<const PlayerBoardData> items, bool showReward, bool isTop) {
    const std::string playerId = _authenticationService->BackendPlayerId();
    for (const PlayerBoardData& entry : items) {
        if (!isTop && entry.Rank() < TOP_PLACES) {
            continue;
        }
        AddRow(entry, showReward, playerId);
    }
}

void Leaderboard::AddRow(const PlayerBoardData& entry, bool showReward, const std::string& playerId) {
    const bool isMe = entry.UserId() == playerId;
    LeaderboardItem& item = _items.Add(*_pool, _scrollView->Content());
    item.SetUI(entry, showReward, isMe);
    // Remembers that the player is in the list; RequestTopLeaderboardDone skips the second request
    // when this is set.
    if (isMe) {
        _ownItem = &item;
    }
}

void Leaderboard::ReturnRows() {
    _items.Clear(*_pool);
    _rankInfo.Clear(*_pool);
    // The row has gone back to the pool, so the pointer must not outlive this call. A leftover one
    // would also make the next visit skip the player's neighbours.
    _ownItem = nullptr;
}

} // namespace Pellory
