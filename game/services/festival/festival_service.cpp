/*
 * Keeps two festivals apart in two save models: the one announced or running, and the one that has
 * ended but still has results to show. Received data fills the first; CloseFestival copies it into
 * the second and clears the first, so that the next festival can arrive while the old one is still
 * held. The getters for name, id, hero, state and result date answer for the ended festival as
 * long as it is held. State changes go out as events, and the header pictures are read from
 * downloaded content into one shared copy.
 */
#include "game/services/festival/festival_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/festival/festival_session_data.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/storage_keys.h"
#include "game/data/models/end_festival_data_model.h"
#include "game/data/models/festival_data_model.h"
#include "game/services/abstraction/i_addressable_content_database.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/abstraction/i_upgrade_service.h"

namespace Pellory {
namespace {

/// The index of the first restaurant from which festivals can be seen.
constexpr int MIN_LEVEL = 1;
// Positions count from 0, so a limit of 3 covers positions 0, 1 and 2.
constexpr int SPECIAL_HERO_PLACES = 3;

} // namespace

FestivalService::FestivalService(IAddressableContentDatabase& contentDatabase, IEvent& event, IStorage& storage,
                                 ITimeService& timeService, IGameplayService& gameplayService, IAnalytic& analytic)
    : _contentDatabase(contentDatabase),
      _event(event),
      _storage(storage),
      _timeService(timeService),
      _gameplayService(gameplayService),
      _analytic(analytic) {
    // Both model pointers stay null until storage calls back, and the getters dereference them
    // without a check. Nothing may be asked of this service before WaitForLoading has got past the
    // storage.
    storage.LoadingModelAsync<FestivalDataModel>(FestivalDataModel::FILE_NAME, false,
                                                 {this, [this](FestivalDataModel& model) { _current = &model; }});
    storage.LoadingModelAsync<EndFestivalDataModel>(EndFestivalDataModel::FILE_NAME, false,
                                                    {this, [this](EndFestivalDataModel& model) { _ended = &model; }});
    ListenToEvent<EEventType::OnReceiveFestivalData>(event, {this, &FestivalService::OnReceiveFestivalData});
}

Task<> FestivalService::WaitForLoading() {
    co_await _storage.WaitForLoading();
    // The current festival's pictures come first; those of the ended one are used only when the
    // current one names no header content.
    const std::string bundleName =
        _current->HeaderBundleName().empty() ? _ended->HeaderBundleName() : _current->HeaderBundleName();
    if (bundleName.empty()) {
        co_return;
    }
    try {
        const Task<bool> isDownloaded = _contentDatabase.IsContentDownloadedAsync(bundleName);
        // Content that is not on the device is left alone here, so the start of the game does not
        // wait for a download. CheckPendingContent fetches it later.
        if (co_await isDownloaded) {
            const Task<bool> reading = ReadHead(bundleName);
            co_await reading;
        }
    } catch (const std::exception& error) {
        Log::Error("The festival's pictures could not be fetched: {}", error.what());
    }
}

void FestivalService::Initialization() {
    // Covers a festival that was stored but never announced. One whose state is already past None
    // causes no event here.
    if (HasFestival()) {
        AnnounceIfNew();
    }
}

std::string FestivalService::FestivalName() const {
    return IsEndedFestivalHeld() ? _ended->Name() : _current->Name();
}

std::string FestivalService::FestivalId() const {
    return IsEndedFestivalHeld() ? _ended->Id() : _current->Id();
}

std::string FestivalService::SpecialHeroName() const {
    return IsEndedFestivalHeld() ? _ended->HeroName() : _current->HeroName();
}

std::string FestivalService::SpecialHeroEffect() const {
    return IsEndedFestivalHeld() ? _ended->HeroEffect() : _current->HeroEffect();
}

// While an ended festival is held this reads Finished, even if the next one is already announced
// or active. Code that needs the state of the new festival has to read the model itself.
EFestivalState FestivalService::FestivalState() const {
    return IsEndedFestivalHeld() ? EFestivalState::Finished : _current->LastFestivalState();
}

// The id is the mark: CloseFestival writes it, and an empty one means that no ended festival is
// kept.
bool FestivalService::IsEndedFestivalHeld() const {
    return !_ended->Id().empty();
}

// Goes by the body content's name, while HasCurrentFestival goes by the id.
bool FestivalService::HasFestival() const {
    return !_current->BodyBundleName().empty();
}

bool FestivalService::HasCurrentFestival() const {
    return !_current->Id().empty();
}

std::string FestivalService::CurrentFestivalId() const {
    return _current->Id();
}

std::string FestivalService::EndFestivalId() const {
    return _ended->Id();
}

std::string FestivalService::CurrentLeaderboardId() const {
    return _current->LeaderboardId();
}

std::string FestivalService::EndLeaderboardId() const {
    return _ended->LeaderboardId();
}

std::string FestivalService::CurrentFestivalPrefabName() const {
    return _current->BodyBundleName();
}

std::string FestivalService::GemPrize() const {
    return _current->TotalGemPrize();
}

float FestivalService::LastDataVersion() const {
    return _current->DataVersion();
}

DateTime FestivalService::StartDate() const {
    return _current->StartDate();
}

DateTime FestivalService::EndDate() const {
    return _current->EndDate();
}

DateTime FestivalService::ResultDate() const {
    // The next festival may have been announced already.
    return IsEndedFestivalHeld() ? _ended->ResultDate() : _current->ResultDate();
}

TimeSpan FestivalService::RemainingTimeToStart() const {
    // Turns negative once the date has passed: with a start at 10:00 and a clock at 10:05 the
    // result is minus five minutes. The Can... checks below rely on that sign.
    return StartDate() - _timeService.UtcNow();
}

TimeSpan FestivalService::RemainingTimeToEnd() const {
    return EndDate() - _timeService.UtcNow();
}

TimeSpan FestivalService::RemainingTimeToSeeResults() const {
    return ResultDate() - _timeService.UtcNow();
}

bool FestivalService::CanUpdateFestival() const {
    // Also false while an ended festival is held, because FestivalState() then reads Finished.
    return RemainingTimeToStart() > TimeSpan() && FestivalState() == EFestivalState::NotStarted;
}

bool FestivalService::CanStartFestival() const {
    // Its own state, not FestivalState(): that reads Finished for as long as the festival before it is held.
    return RemainingTimeToStart() < TimeSpan() && RemainingTimeToEnd() > TimeSpan() &&
           _current->LastFestivalState() != EFestivalState::Active;
}

bool FestivalService::CanEndFestival() const {
    // Active is not required, so a festival whose end passed while it was still NotStarted can be
    // ended as well. A held ended festival blocks this until it is removed.
    return RemainingTimeToEnd() < TimeSpan() && FestivalState() != EFestivalState::Finished;
}

bool FestivalService::CanRemoveEndedFestival() const {
    return IsEndedFestivalHeld() && _timeService.UtcNow() > _ended->ResultDate();
}

int FestivalService::SpecialHeroRewardLimit() const {
    return SPECIAL_HERO_PLACES;
}

int FestivalService::GemRewardRankLimit() const {
    const auto& rewards = IsEndedFestivalHeld() ? _ended->RewardData() : _current->RewardData();
    // Without reward data the limit is 0, so no rank index from 0 up falls below it.
    return rewards ? rewards->RewardCount() : 0;
}

bool FestivalService::HasHeadData() const {
    // The name is set only by a successful read, so it also tells whether the sprite getters below
    // have anything to return.
    return !_loadedHeadName.empty();
}

bool FestivalService::IsDownloadingHeadData() const {
    // Tells that the current header content is not on the device; whether a download is under way
    // is not looked at.
    return !_contentDatabase.IsContentDownloaded(_current->HeaderBundleName());
}

std::string FestivalService::Banner() const {
    return _headData.BannerSprite();
}

std::string FestivalService::SpecialHero() const {
    return _headData.HeroSprite();
}

std::string FestivalService::NotStartedButtonSprite() const {
    return _headData.ConfusedBadgeSprite();
}

std::string FestivalService::ActiveButtonSprite() const {
    return _headData.ActiveBadgeSprite();
}

std::string FestivalService::FinishedButtonSprite() const {
    return _headData.SleepBadgeSprite();
}

bool FestivalService::ShowFestivalButton() const {
    const EGamplayType mode = _gameplayService.CurrentGameplayType();
    // Outside the normal mode the mode alone decides: the button shows in the festival itself and
    // in no other special mode.
    if (mode != EGamplayType::Normal) {
        return mode == EGamplayType::Festival;
    }
    return _levelService->ActiveLevelIndex() >= MIN_LEVEL && (HasFestival() || IsEndedFestivalHeld()) &&
           _upgradeService->IsFirstFoodmakerUnlocked();
}

// Finds the prizes of either festival by id, the current one first, and gives null for an id that
// is neither or for a festival without reward data. The pointer looks into the save model, so it
// must not be kept across a change of that model's rewards.
const FestivalRewardData* FestivalService::RewardsOf(std::string_view festivalId) const {
    if (festivalId != _current->Id() && festivalId != _ended->Id()) {
        return nullptr;
    }
    const auto& rewards = festivalId == _current->Id() ? _current->RewardData() : _ended->RewardData();
    return rewards ? &*rewards : nullptr;
}

std::span<const RankRange> FestivalService::GetFestivalRankRanges(std::string_view festivalId) const {
    const FestivalRewardData* rewards = RewardsOf(festivalId);
    return rewards ? rewards->RankRanges() : std::span<const RankRange>();
}

// Gives the index of the first range that reaches the position, so the ranges have to be sorted by
// rising Max. With Max values 1, 3 and 10, position 0 gives index 0 and position 2 gives index 1,
// since 3 > 2. Position 10 is rank 11 and lies past the last range: the result is 3, the number of
// ranges, and not an error value. An unknown festival has no ranges and gives 0.
int FestivalService::CalculateUserRankIndex(std::string_view festivalId, int userPosition) const {
    const auto ranges = GetFestivalRankRanges(festivalId);
    // Ranks count from 1 and positions from 0.
    const auto range = std::ranges::find_if(ranges, [=](const RankRange& ranks) { return ranks.Max() > userPosition; });
    return static_cast<int>(range - ranges.begin());
}

int FestivalService::GetRewardBaseOnRank(std::string_view festivalId, int userRankIndex) const {
    const FestivalRewardData* rewards = RewardsOf(festivalId);
    // Callers pass the index from CalculateUserRankIndex unchecked, including the one past the
    // last range, so an index outside the rewards has to pay 0 here.
    const bool isRewarded = rewards && userRankIndex >= 0 && userRankIndex < rewards->RewardCount();
    return isRewarded ? rewards->RankRewards()[userRankIndex] : 0;
}

std::span<const int> FestivalService::GetTopRewardBaseOnRank(std::string_view festivalId, int topCount) const {
    const FestivalRewardData* rewards = RewardsOf(festivalId);
    // Clamped because first() must not ask for more than the span holds: a topCount of 5 with 3
    // rewards gives 3, and a negative one gives an empty span.
    return rewards ? rewards->RankRewards().first(std::clamp(topCount, 0, rewards->RewardCount()))
                   : std::span<const int>();
}

int FestivalService::GetCupBasedOnCoins(CurrencyCarrier addedValue) const {
    // The added one means that a sale with a base unit of 0 still earns a cup; a base unit of 7
    // earns 8.
    return addedValue.BaseUnit() + 1;
}

void FestivalService::RequestFestivalResult(Action<bool> onDone) {
    // The answer comes at once, before this call returns, so the caller must be ready for it.
    onDone(true);
}

// Overwrites the current festival's data but not its state, which the session does not carry.
// Fresh data for a festival that is already announced or active therefore changes dates and prizes
// without a new announcement.
void FestivalService::OnReceiveFestivalData(const FestivalSessionData& session) {
    _current->SetTotalGemPrize(session.gemPrize);
    _current->SetResultDate(session.resultDate);
    _current->SetStartDate(session.startDate);
    _current->SetEndDate(session.endDate);
    _current->SetHeaderBundleName(session.headBundleName);
    _current->SetBodyBundleName(session.bodyBundleName);
    _current->SetName(session.name);
    _current->SetId(session.id);
    _current->SetRewardData(session.rewardData);
    _current->SetLeaderboardId(session.leaderboardId);
    _current->SetDataVersion(session.dataVersion);
    _current->SetHeroName(session.heroName);
    _current->SetHeroEffect(session.heroEffect);
    if (_current->LastFestivalState() != EFestivalState::Active) {
        // Nothing is earned offline until the festival's restaurant has run.
        _timeService.UpdateFestivalIdelCoin(DateTime::MaxValue());
    }
    // Comes last, so that listeners to the event find the complete new data in the model.
    AnnounceIfNew();
}

void FestivalService::AnnounceIfNew() {
    // None is the only state that leads to an announcement, so repeated calls are harmless: the
    // first one moves the state on.
    if (_current->LastFestivalState() == EFestivalState::None) {
        ChangeState(EFestivalState::NotStarted);
    }
}

void FestivalService::ChangeState(EFestivalState state) {
    // Stored before the event goes out, so a listener that reads the model sees the new state.
    _current->SetLastFestivalState(state);
    BroadcastEvent<EEventType::OnFestivalStateChanged>(_event, state);
}

void FestivalService::ActiveFestival() {
    using namespace AnalyticKeys::Festival;
    ChangeState(EFestivalState::Active);
    AnalyticExtension::CustomEvent(_analytic, FESTIVAL_STATE, ANNOUNCE, ANNOUNCE, END, END);
}

// Moves the current festival into the ended one's place. A festival still held there is
// overwritten, so its header content is released first, while its name is still known.
void FestivalService::CloseFestival() {
    if (IsEndedFestivalHeld() && !_ended->HeaderBundleName().empty()) {
        _contentDatabase.ClearContent(_ended->HeaderBundleName());
    }
    _ended->SetId(_current->Id());
    _ended->SetName(_current->Name());
    _ended->SetResultDate(_current->ResultDate());
    _ended->SetTotalGemPrize(_current->TotalGemPrize());
    _ended->SetRewardData(_current->RewardData());
    _ended->SetLeaderboardId(_current->LeaderboardId());
    _ended->SetBodyBundleName(_current->BodyBundleName());
    _ended->SetHeaderBundleName(_current->HeaderBundleName());
    _ended->SetHeroName(_current->HeroName());
    _ended->SetHeroEffect(_current->HeroEffect());
    // Must follow the copying above, which reads from this model.
    _current->ClearData();
    // Sent directly and not through ChangeState, which would store Finished in the cleared model;
    // AnnounceIfNew would then stay silent for the next festival. Listeners can already read the
    // closed festival through the End... getters.
    BroadcastEvent<EEventType::OnFestivalStateChanged>(_event, EFestivalState::Finished);
}

// Frees only the body content of the ended festival. Its id, prizes and header stay, so the
// results can still be shown.
void FestivalService::ClearFestivalLevelData() {
    if (IsEndedFestivalHeld() && !_ended->BodyBundleName().empty()) {
        _contentDatabase.ClearContent(_ended->BodyBundleName());
        // With the name gone, a second call finds nothing to clear.
        _ended->SetBodyBundleName({});
    }
}

void FestivalService::ClearEndedFestival() {
    using namespace StorageKeys::FestivalAnalytics;
    _ended->ClearData();
    // These marks belong to one festival, so they start anew for the next.
    for (const std::string_view mark :
         {FESTIVAL_ANNOUNCE_SHOW_ICON, FESTIVAL_START_SHOW_ICON, FESTIVAL_RESULT_SHOW_ICON, LEADERBOARD_REWARD}) {
        _storage.SetValue(mark, false);
    }
    // FestivalSpentTimeAnalytic keeps its total and the index of its next milestone under these
    // two keys. They are reset together, so the next festival counts from zero and reports from
    // the first milestone.
    _storage.SetValue(TIME_SPENT_IN_FESTIVAL, 0.0f);
    _storage.SetValue(LAST_TIME_CHUNK_USED, 0);
}

// Brings both contents of the current festival to the device. The header is also read into memory,
// at once or after its download; the body is only downloaded here.
void FestivalService::CheckPendingContent() {
    if (_contentDatabase.IsContentDownloaded(_current->HeaderBundleName())) {
        LoadHeadData();
    } else {
        DownloadAndLoadHead(_current->HeaderBundleName());
    }
    if (!_contentDatabase.IsContentDownloaded(_current->BodyBundleName())) {
        _contentDatabase.DownloadContentAsync(_current->BodyBundleName());
    }
}

// The name is taken by value because the coroutine may still be suspended when the caller's string
// has changed or gone.
Task<> FestivalService::DownloadAndLoadHead(std::string bundleName) {
    const Task<bool> download = _contentDatabase.DownloadContentAsync(bundleName);
    if (co_await download) {
        // Reads the header name from the model again, so if the festival was replaced during the
        // download, the new festival's name is the one tried.
        LoadHeadData();
    }
}

void FestivalService::LoadHeadData() {
    const std::string& bundleName = _current->HeaderBundleName();
    // Repeated calls for pictures that are already in memory stop here, without another read or
    // event.
    if (!bundleName.empty() && bundleName != _loadedHeadName) {
        ReadAndAnnounceHead(bundleName);
    }
}

Task<> FestivalService::ReadAndAnnounceHead(std::string bundleName) {
    const Task<bool> reading = ReadHead(bundleName);
    // After a failed read no event is sent, so listeners are not told of pictures that do not
    // exist.
    if (co_await reading) {
        BroadcastEvent<EEventType::OnFestivalHeadDataReady>(_event);
    }
}

// Replaces the pictures and the name of their source together, after the read has ended either
// way. A failure is logged and reported as false, and no exception of the content read reaches the
// caller.
Task<bool> FestivalService::ReadHead(std::string bundleName) {
    std::optional<FestivalHeadData> head;
    try {
        const auto content = _contentDatabase.GetContentAsync<FestivalHeadData>(bundleName);
        head = co_await content;
    } catch (const std::exception& error) {
        Log::Error("The festival's pictures could not be loaded: {}", error.what());
    }
    // No pictures are better than another festival's.
    _headData = head.value_or(FestivalHeadData());
    // Left empty after a failure, so that LoadHeadData will try the same content again.
    _loadedHeadName = head ? bundleName : std::string();
    co_return head.has_value();
}

} // namespace Pellory
