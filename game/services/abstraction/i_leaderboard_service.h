#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/base/delegate.h"
#include "game/data/common/e_leadboar_state.h"
#include "game/data/festival/player_board_data.h"

namespace Pellory {

/// The player's cups, the festival's board, and which of its prizes were taken.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    virtual std::string UserId() const = 0;
    /// Counted from 0. None until an answer has given the player a place.
    virtual std::optional<int> UserPosition() const = 0;
    virtual bool IsInTop() const = 0;
    virtual std::array<int, 3> FirstThreeRewards() const = 0;
    virtual int CurrentRankReward() const = 0;
    virtual int UserRankIndex() const = 0;
    virtual std::span<const PlayerBoardData> UserItems() const = 0;
    virtual std::span<const PlayerBoardData> TopItems() const = 0;
    virtual bool HasSpecialHeroReward() const = 0;
    virtual bool IsClaimSpecialHero() const = 0;
    virtual bool IsClaimGemReward() const = 0;
    virtual bool HasGemReward() const = 0;
    /// The cups that the backend knows of.
    virtual int UserScore() const = 0;
    virtual int GemRewardCount() const = 0;
    /// The cups counted on this device.
    virtual int UserSavedScore() const = 0;

    /// Adds cups to the total, which goes to the backend about once a second.
    virtual void SubmitScore(int playerScore, bool forceUpdate) = 0;
    virtual void RequestCurrentFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) = 0;
    virtual void RequestEndFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) = 0;
    virtual void RequestTopLeaderboard(Action<ELeadboarState> onDone) = 0;
    /// These two only record the claim; the caller hands the prize over.
    virtual void ClaimSpecialHeroReward() = 0;
    virtual void ClaimGemPrize() = 0;
};

} // namespace Pellory
