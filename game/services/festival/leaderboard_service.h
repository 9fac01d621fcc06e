#pragma once

#include <limits>
#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/back_off.h"
#include "game/data/common/e_festival_state.h"
#include "game/services/abstraction/e_resource_fetch_state.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "platform/ports/i_backend.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Pellory {

class IAppService;
class IAuthenticationService;
class IFestivalService;
class IProfileService;
class IResourceService;
class LeaderboardDataModel;

/// Counts the player's cups, sends their total to the backend, and reads the board back.
class LeaderboardService final : public ILeaderboardService, public Trackable {
public:
    using Dependencies = Needs<IAppService&, IResourceService&, IFestivalService&, IProfileService&,
                               IAuthenticationService&, IStorage&, IEvent&, IBackend&, Engine&>;

    LeaderboardService(IAppService& appService, IResourceService& resourceService, IFestivalService& festivalService,
                       IProfileService& profileService, IAuthenticationService& authenticationService,
                       IStorage& storage, IEvent& event, IBackend& backend, Engine& engine);

    std::string UserId() const override;
    std::optional<int> UserPosition() const override;
    bool IsInTop() const override;
    std::array<int, 3> FirstThreeRewards() const override;
    int CurrentRankReward() const override;
    int UserRankIndex() const override;
    std::span<const PlayerBoardData> UserItems() const override;
    std::span<const PlayerBoardData> TopItems() const override;
    bool HasSpecialHeroReward() const override;
    bool IsClaimSpecialHero() const override;
    bool IsClaimGemReward() const override;
    bool HasGemReward() const override;
    int UserScore() const override;
    int GemRewardCount() const override;
    int UserSavedScore() const override;

    void SubmitScore(int playerScore, bool forceUpdate) override;
    void RequestCurrentFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) override;
    void RequestEndFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) override;
    void RequestTopLeaderboard(Action<ELeadboarState> onDone) override;
    void ClaimSpecialHeroReward() override;
    void ClaimGemPrize() override;

private:
    /// Beyond every range, so that a player whose place is unknown wins nothing.
    static constexpr int NO_RANK = std::numeric_limits<int>::max();

    void RequestAroundPlayer(std::string leaderboardId, std::string festivalId, Action<ELeadboarState> onDone);
    void ReadRows(const Leaderboard& rows, std::string_view festivalId, std::vector<PlayerBoardData>& list);
    void SendScore(const std::string& leaderboardId);
    /// Sends what the board has not yet been given, without waiting for the next dish.
    void SendUnsentScore(const std::string& leaderboardId);
    void SendUnsentScore();
    void OnApplicationStateChange(bool hasFocus);
    void ForgetSentScore();
    void OnFestivalStateChanged(EFestivalState state);

    IAppService& _appService;
    IResourceService& _resourceService;
    IFestivalService& _festivalService;
    IProfileService& _profileService;
    IAuthenticationService& _authenticationService;
    IBackend& _backend;
    Engine& _engine;

    LeaderboardDataModel* _dataModel = nullptr;
    std::vector<PlayerBoardData> _topList;
    std::vector<PlayerBoardData> _userList;
    /// On the steady clock: the next submission waits a moment after a success, and the back-off after a failure.
    double _nextSendAt = 0.0;
    BackOff _sendRetries;
    /// The highest total handed to the backend, and the highest it confirmed. The board keeps the highest it was sent.
    int _sentScore = 0;
    int _confirmedScore = 0;
    /// Counts the festivals seen, so that a late answer about the last one's cups says nothing about this one's.
    int _scoreRound = 0;
    std::optional<int> _userPosition;
    int _userRankIndex = NO_RANK;
    int _userScore = 0;
};

} // namespace Pellory
