/*
 * Serves a leaderboard from two lists in memory, with fixed rewards and rank figures beside them.
 * The lists start empty and are filled by the request methods, so rows and the player's position
 * are meaningful only after a request. The player's id comes from the app service, and claims and
 * scores go to NotImplemented().
 */
#pragma once

#include <vector>

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"

namespace Pellory {

/// A leaderboard of sample rows, for working without a backend.
class FakeLeaderboardService final : public ILeaderboardService {
public:
    // Keeps a reference, so the app service must outlive this object.
    explicit FakeLeaderboardService(const IAppService& appService) : _appService(appService) {}

    std::string_view UserRankLable() const { return "10k_100k"; }

    std::string UserId() const override { return _appService.UserId(); }
    std::optional<int> UserPosition() const override;
    // Fixed, like the rewards and rank index below: none of them is worked out from the rows.
    bool IsInTop() const override { return false; }
    std::array<int, 3> FirstThreeRewards() const override { return {1000, 700, 500}; }
    int CurrentRankReward() const override { return 100; }
    int UserRankIndex() const override { return 2; }
    // A view of the list, not a copy. A later request for the same list replaces the rows, so take
    // a new span afterwards.
    std::span<const PlayerBoardData> UserItems() const override { return _userList; }
    std::span<const PlayerBoardData> TopItems() const override { return _topList; }
    void SubmitScore(int playerScore, bool forceUpdate) override;
    void RequestCurrentFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) override;
    void RequestEndFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) override;
    void RequestTopLeaderboard(Action<ELeadboarState> onDone) override;

    bool HasSpecialHeroReward() const override { NotImplemented(); }
    bool IsClaimSpecialHero() const override { NotImplemented(); }
    bool IsClaimGemReward() const override { NotImplemented(); }
    bool HasGemReward() const override { NotImplemented(); }
    int UserScore() const override { NotImplemented(); }
    int GemRewardCount() const override { NotImplemented(); }
    int UserSavedScore() const override { NotImplemented(); }
    void ClaimSpecialHeroReward() override { NotImplemented(); }
    void ClaimGemPrize() override { NotImplemented(); }

private:
    const IAppService& _appService;
    // Replaced whole by each request for rows around the player, for the current and the ended
    // festival alike.
    std::vector<PlayerBoardData> _userList;
    std::vector<PlayerBoardData> _topList;
};

} // namespace Pellory
