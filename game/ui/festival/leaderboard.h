#pragma once

#include <span>

#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/pool/i_pool.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/data/common/e_leadboar_state.h"
#include "game/data/festival/player_board_data.h"
#include "game/ui/widgets/pooled_list.h"

namespace Pellory {

class IAuthenticationService;
class IFestivalService;
class ILeaderboardService;
class IUserInterfaceService;
class LeaderboardItem;
class LeaderboardRankInfo;

/// The top places and, for a player who is not among them, that player's prize range and neighbours.
class Leaderboard final : public Behaviour {
public:
    void Initialization(ILeaderboardService& leaderboardService, IPool& pool,
                        IAuthenticationService& authenticationService, IToast& toast, IFestivalService& festivalService,
                        IUserInterfaceService& userInterfaceService);
    void OnShow();
    /// Answers that are still on their way will be ignored.
    void OnClose();

private:
    using AnswerHandler = void (Leaderboard::*)();

    void Configure(const JsonView& settings) override;

    /// Calls `onSuccess` unless the request failed or belongs to an earlier visit.
    Action<ELeadboarState> Expect(AnswerHandler onSuccess);
    void RequestTopLeaderboardDone();
    void RequestPlayerLeaderboardDone();
    void CreateListOfLeaderboardItem(std::span<const PlayerBoardData> items, bool showReward, bool isTop);
    void AddRow(const PlayerBoardData& entry, bool showReward, const std::string& playerId);
    /// The range of ranks that pays the player of that row; past the festival's ranges for those who win nothing.
    int RankIndexOf(const PlayerBoardData& entry, const std::string& playerId) const;
    int PlayersRankIndex() const;
    /// The index just past the festival's ranges.
    int Unranked() const;
    void ReturnRows();

    ILeaderboardService* _leaderboardService = nullptr;
    IPool* _pool = nullptr;
    IAuthenticationService* _authenticationService = nullptr;
    IToast* _toast = nullptr;
    IFestivalService* _festivalService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;

    ScrollView* _scrollView = nullptr;
    SceneObject* _loadingPanel = nullptr;
    PooledList<LeaderboardItem> _items;
    PooledList<LeaderboardRankInfo> _rankInfo;
    LeaderboardItem* _ownItem = nullptr;
    int _visit = 0;
};

} // namespace Pellory
