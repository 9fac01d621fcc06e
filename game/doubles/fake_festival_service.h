/*
 * Supplies two constant leaderboard ids and sends everything else about festivals to
 * NotImplemented(). That is enough for code that only has to name the current or the ended
 * leaderboard. It keeps no state, so no order of calls matters and the ids stay the same for the
 * object's whole life.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_festival_service.h"

namespace Pellory {

/// Knows only the names of its two leaderboards.
class FakeFestivalService final : public IFestivalService {
public:
    // Differs from the ended board's id, so a test can tell from the id alone which board was
    // asked for.
    std::string CurrentLeaderboardId() const override { return "1"; }
    std::string EndLeaderboardId() const override { return "2"; }

    std::string FestivalName() const override { NotImplemented(); }
    std::string Banner() const override { NotImplemented(); }
    // The times and dates below have no neutral value here. Code that compares them with the clock
    // needs a double with a real schedule.
    TimeSpan RemainingTimeToStart() const override { NotImplemented(); }
    TimeSpan RemainingTimeToEnd() const override { NotImplemented(); }
    TimeSpan RemainingTimeToSeeResults() const override { NotImplemented(); }
    std::string GemPrize() const override { NotImplemented(); }
    std::string SpecialHero() const override { NotImplemented(); }
    DateTime StartDate() const override { NotImplemented(); }
    DateTime EndDate() const override { NotImplemented(); }
    DateTime ResultDate() const override { NotImplemented(); }
    // Asking whether a festival exists is refused too, so code that guards its work with this
    // question stops at the guard and does not take the "no festival" branch.
    bool HasFestival() const override { NotImplemented(); }
    EFestivalState FestivalState() const override { NotImplemented(); }
    std::string NotStartedButtonSprite() const override { NotImplemented(); }
    std::string ActiveButtonSprite() const override { NotImplemented(); }
    std::string FinishedButtonSprite() const override { NotImplemented(); }
    std::string CurrentFestivalPrefabName() const override { NotImplemented(); }
    bool IsDownloadingHeadData() const override { NotImplemented(); }
    bool HasHeadData() const override { NotImplemented(); }
    // The festival's own id is not served, although its leaderboard's id is; the two are separate
    // questions in this interface.
    std::string CurrentFestivalId() const override { NotImplemented(); }
    std::string EndFestivalId() const override { NotImplemented(); }
    std::string FestivalId() const override { NotImplemented(); }
    bool CanUpdateFestival() const override { NotImplemented(); }
    bool CanStartFestival() const override { NotImplemented(); }
    bool CanEndFestival() const override { NotImplemented(); }
    float LastDataVersion() const override { NotImplemented(); }
    std::string SpecialHeroName() const override { NotImplemented(); }
    std::string SpecialHeroEffect() const override { NotImplemented(); }
    bool CanRemoveEndedFestival() const override { NotImplemented(); }
    int SpecialHeroRewardLimit() const override { NotImplemented(); }
    int GemRewardRankLimit() const override { NotImplemented(); }
    bool HasCurrentFestival() const override { NotImplemented(); }
    // No empty span is returned, so a caller cannot take the missing ranges for a festival without
    // rewards.
    std::span<const RankRange> GetFestivalRankRanges(std::string_view) const override { NotImplemented(); }
    // The callback is dropped without being called, so neither success nor failure is reported.
    void RequestFestivalResult(Action<bool>) override { NotImplemented(); }
    void CheckPendingContent() override { NotImplemented(); }
    void LoadHeadData() override { NotImplemented(); }
    void ActiveFestival() override { NotImplemented(); }
    // No rate from coins to cups is assumed; tests of scoring cannot rest on this double.
    int GetCupBasedOnCoins(CurrencyCarrier) const override { NotImplemented(); }
    int CalculateUserRankIndex(std::string_view, int) const override { NotImplemented(); }
    int GetRewardBaseOnRank(std::string_view, int) const override { NotImplemented(); }
    std::span<const int> GetTopRewardBaseOnRank(std::string_view, int) const override { NotImplemented(); }
    void CloseFestival() override { NotImplemented(); }
    void ClearFestivalLevelData() override { NotImplemented(); }
    bool ShowFestivalButton() const override { NotImplemented(); }
    void ClearEndedFestival() override { NotImplemented(); }
    // Has no override, unlike EndDate and the other methods, so the compiler does not check it
    // against the interface.
    DateTime FestivalEndDate() const { NotImplemented(); }
};

} // namespace Pellory
