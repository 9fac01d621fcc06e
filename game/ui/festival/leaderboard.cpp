#include "game/ui/festival/leaderboard.h"

#include "game/data/common/ui_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/ui/festival/leaderboard_item.h"
#include "game/ui/festival/leaderboard_rank_info.h"

namespace Pellory {
namespace {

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
    ++_visit;
    ReturnRows();
    _scrollView->ScrollToStart();
    _loadingPanel->SetActive(true);
    _leaderboardService->RequestTopLeaderboard(Expect(&Leaderboard::RequestTopLeaderboardDone));
}

void Leaderboard::OnClose() {
    ++_visit;
    _loadingPanel->SetActive(false);
}

Action<ELeadboarState> Leaderboard::Expect(AnswerHandler onSuccess) {
    return {this, [this, onSuccess, visit = _visit](ELeadboarState state) {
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
    _rankInfo.Add(*_pool, _scrollView->Content())
        .SetUI(*_leaderboardService, *_festivalService, *_userInterfaceService);
    CreateListOfLeaderboardItem(_leaderboardService->UserItems(), false, false);
    if (_ownItem) {
        _scrollView->ScrollTo(_ownItem->Object());
    }
}

void Leaderboard::CreateListOfLeaderboardItem(std::span<const PlayerBoardData> items, bool showReward, bool isTop) {
    const std::string playerId = _authenticationService->BackendPlayerId();
    for (const PlayerBoardData& entry : items) {
        if (!isTop && entry.Rank() < TOP_PLACES) {
            continue;
        }
        const bool isMe = entry.UserId() == playerId;
        LeaderboardItem& item = _items.Add(*_pool, _scrollView->Content());
        item.SetUI(entry, showReward, isMe);
        if (isMe) {
            _ownItem = &item;
        }
    }
}

void Leaderboard::ReturnRows() {
    _items.Clear(*_pool);
    _rankInfo.Clear(*_pool);
    _ownItem = nullptr;
}

} // namespace Pellory
