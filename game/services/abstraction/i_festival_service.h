#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_festival_state.h"
#include "game/data/festival/festival_reward_data.h"

namespace Pellory {

/// The current festival, and the ended one that is held until its results expire.
/// Pictures are sprite names, empty while the head content is not loaded.
class IFestivalService {
public:
    virtual ~IFestivalService() = default;

    /// The ended festival's while one is held, like `FestivalId` and the special hero's texts.
    virtual std::string FestivalName() const = 0;
    virtual std::string Banner() const = 0;
    virtual TimeSpan RemainingTimeToStart() const = 0;
    virtual TimeSpan RemainingTimeToEnd() const = 0;
    virtual TimeSpan RemainingTimeToSeeResults() const = 0;
    virtual std::string GemPrize() const = 0;
    virtual std::string SpecialHero() const = 0;
    virtual DateTime StartDate() const = 0;
    virtual DateTime EndDate() const = 0;
    virtual DateTime ResultDate() const = 0;
    virtual bool HasFestival() const = 0;
    virtual EFestivalState FestivalState() const = 0;
    virtual std::string NotStartedButtonSprite() const = 0;
    virtual std::string ActiveButtonSprite() const = 0;
    virtual std::string FinishedButtonSprite() const = 0;
    virtual std::string CurrentFestivalPrefabName() const = 0;
    virtual bool IsDownloadingHeadData() const = 0;
    virtual bool HasHeadData() const = 0;
    virtual std::string CurrentFestivalId() const = 0;
    virtual std::string EndFestivalId() const = 0;
    virtual std::string FestivalId() const = 0;
    virtual std::string CurrentLeaderboardId() const = 0;
    virtual std::string EndLeaderboardId() const = 0;
    virtual bool CanUpdateFestival() const = 0;
    virtual bool CanStartFestival() const = 0;
    virtual bool CanEndFestival() const = 0;
    virtual float LastDataVersion() const = 0;
    virtual std::string SpecialHeroName() const = 0;
    virtual std::string SpecialHeroEffect() const = 0;
    virtual bool CanRemoveEndedFestival() const = 0;
    /// How many of the first places win the special hero.
    virtual int SpecialHeroRewardLimit() const = 0;
    /// How many rank ranges win gems.
    virtual int GemRewardRankLimit() const = 0;
    virtual bool HasCurrentFestival() const = 0;

    virtual std::span<const RankRange> GetFestivalRankRanges(std::string_view festivalId) const = 0;
    virtual void RequestFestivalResult(Action<bool> onDone) = 0;
    virtual void CheckPendingContent() = 0;
    virtual void LoadHeadData() = 0;
    virtual void ActiveFestival() = 0;
    virtual int GetCupBasedOnCoins(CurrencyCarrier addedValue) const = 0;
    /// The index of the range that holds a position counted from 0; the number of ranges when none does.
    virtual int CalculateUserRankIndex(std::string_view festivalId, int userPosition) const = 0;
    virtual int GetRewardBaseOnRank(std::string_view festivalId, int userRankIndex) const = 0;
    virtual std::span<const int> GetTopRewardBaseOnRank(std::string_view festivalId, int topCount) const = 0;
    virtual void CloseFestival() = 0;
    virtual void ClearFestivalLevelData() = 0;
    virtual bool ShowFestivalButton() const = 0;
    virtual void ClearEndedFestival() = 0;
};

} // namespace Pellory
