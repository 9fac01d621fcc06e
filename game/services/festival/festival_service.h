/*
 * Declares the service that answers questions about the festival and carries out the steps of its
 * life. Data arrives by event, ActiveFestival and CloseFestival move the state on, and the two
 * Clear methods remove what the ended festival leaves behind. The Can... methods only compare
 * dates and states; acting on them is up to the caller. Storage has to be loaded before the rest
 * is used, since the save models come from there.
 */
#pragma once

#include <optional>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/data/festival/festival_head_data.h"
#include "game/services/abstraction/i_festival_service.h"

namespace Pellory {

class EndFestivalDataModel;
class FestivalDataModel;
class IAddressableContentDatabase;
class IGameplayService;
class ILevelService;
class ITimeService;
class IUpgradeService;
struct FestivalSessionData;

/// Owns the festival as data: its two save models, its content and its prizes. The festival flow drives it.
class FestivalService final : public IFestivalService, public Trackable {
public:
    using Dependencies =
        Needs<IAddressableContentDatabase&, IEvent&, IStorage&, ITimeService&, IGameplayService&, IAnalytic&>;

    FestivalService(IAddressableContentDatabase& contentDatabase, IEvent& event, IStorage& storage,
                    ITimeService& timeService, IGameplayService& gameplayService, IAnalytic& analytic);

    // Hands out references to the two pointers so that they can be set after construction. Until
    // then they are null, and ShowFestivalButton dereferences them in the normal mode.
    auto Injected() { return std::tie(_levelService, _upgradeService); }
    /// Loads the stored festival's pictures if the device has them. It never fails: the game starts without them.
    Task<> WaitForLoading();
    // Call it after WaitForLoading: it reads the current save model and may send the first state
    // event.
    void Initialization();

    std::string FestivalName() const override;
    std::string Banner() const override;
    TimeSpan RemainingTimeToStart() const override;
    TimeSpan RemainingTimeToEnd() const override;
    TimeSpan RemainingTimeToSeeResults() const override;
    std::string GemPrize() const override;
    std::string SpecialHero() const override;
    DateTime StartDate() const override;
    DateTime EndDate() const override;
    // The ended festival's date while one is held, and so not always on the same festival as
    // StartDate and EndDate, which read the current one.
    DateTime ResultDate() const override;
    bool HasFestival() const override;
    EFestivalState FestivalState() const override;
    std::string NotStartedButtonSprite() const override;
    std::string ActiveButtonSprite() const override;
    std::string FinishedButtonSprite() const override;
    std::string CurrentFestivalPrefabName() const override;
    bool IsDownloadingHeadData() const override;
    bool HasHeadData() const override;
    std::string CurrentFestivalId() const override;
    std::string EndFestivalId() const override;
    // Follows the ended festival while it is held. Use CurrentFestivalId or EndFestivalId where
    // one particular festival is meant.
    std::string FestivalId() const override;
    std::string CurrentLeaderboardId() const override;
    std::string EndLeaderboardId() const override;
    bool CanUpdateFestival() const override;
    bool CanStartFestival() const override;
    bool CanEndFestival() const override;
    float LastDataVersion() const override;
    std::string SpecialHeroName() const override;
    std::string SpecialHeroEffect() const override;
    bool CanRemoveEndedFestival() const override;
    int SpecialHeroRewardLimit() const override;
    int GemRewardRankLimit() const override;
    bool HasCurrentFestival() const override;

    // The span looks into the save model, so use it at once and do not store it.
    std::span<const RankRange> GetFestivalRankRanges(std::string_view festivalId) const override;
    void RequestFestivalResult(Action<bool> onDone) override;
    void CheckPendingContent() override;
    void LoadHeadData() override;
    void ActiveFestival() override;
    int GetCupBasedOnCoins(CurrencyCarrier addedValue) const override;
    // Takes a position that counts from 0 and returns an index into the rank ranges, which is what
    // GetRewardBaseOnRank expects.
    int CalculateUserRankIndex(std::string_view festivalId, int userPosition) const override;
    int GetRewardBaseOnRank(std::string_view festivalId, int userRankIndex) const override;
    std::span<const int> GetTopRewardBaseOnRank(std::string_view festivalId, int topCount) const override;
    void CloseFestival() override;
    // Works only while the ended festival is held, so it has to run before ClearEndedFestival.
    void ClearFestivalLevelData() override;
    bool ShowFestivalButton() const override;
    void ClearEndedFestival() override;

private:
    bool IsEndedFestivalHeld() const;
    const FestivalRewardData* RewardsOf(std::string_view festivalId) const;
    void OnReceiveFestivalData(const FestivalSessionData& session);
    void AnnounceIfNew();
    void ChangeState(EFestivalState state);
    Task<> DownloadAndLoadHead(std::string bundleName);
    // True if the pictures were read; the result also decides whether ReadAndAnnounceHead sends
    // its event.
    Task<bool> ReadHead(std::string bundleName);
    Task<> ReadAndAnnounceHead(std::string bundleName);

    // The services are held by reference and must outlive this object.
    IAddressableContentDatabase& _contentDatabase;
    IEvent& _event;
    IStorage& _storage;
    ITimeService& _timeService;
    IGameplayService& _gameplayService;
    IAnalytic& _analytic;
    ILevelService* _levelService = nullptr;
    IUpgradeService* _upgradeService = nullptr;

    // Neither model is owned here: both pointers are handed over by storage once its files are
    // loaded.
    FestivalDataModel* _current = nullptr;
    EndFestivalDataModel* _ended = nullptr;
    // One copy serves both festivals, so it can still show the ended one's pictures until the
    // current one's are read.
    FestivalHeadData _headData;
    /// The content that `_headData` came from; empty while there is none.
    std::string _loadedHeadName;
};

} // namespace Pellory
