/*
 * Keeps one table per kind of ad, rewarded and interstitial, in which a placement's entry goes
 * from requested to loaded to shown and is erased when its ad fails, closes or goes unanswered. A
 * load passes through BeginRequest, which claims the entry before the ad handler is called; the
 * handler reports back through the listener methods, which update the table and the pause between
 * tries. Watch runs as an update task, drops the requests left unanswered and signals when a
 * failed load may be tried again. Each kind has its own pauses, so failures of one do not slow the
 * other.
 */
#include "framework/presentation/ad/ad_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/task/quick_retry.h"

namespace Orvane::inline AdDomain {
namespace {

constexpr float SETUP_DELAY_SECONDS = 0.2f;

} // namespace

AdSystem::AdSystem(const IAdvertiseConfig& adConfig, IAdBannerHandler* bannerHandler, IAdVideoHandler* adVideoHandler,
                   IAdNativeBannerHandler* adNativeBannerHandler, IAdInterstitialHandler* adInterstitialHandler,
                   Engine& engine, IUpdateTask& updateTask)
    : _adConfig(adConfig),
      _bannerHandler(bannerHandler),
      _videoHandler(adVideoHandler),
      _nativeBannerHandler(adNativeBannerHandler),
      _interstitialHandler(adInterstitialHandler),
      _engine(engine),
      _interstitial{{}, {QuickRetry::FIRST_PAUSE_SECONDS, QuickRetry::LONGEST_PAUSE_SECONDS}},
      _rewarded{{}, {QuickRetry::FIRST_PAUSE_SECONDS, QuickRetry::LONGEST_PAUSE_SECONDS}} {
    updateTask.RegisterUpdateTask({this, &AdSystem::Watch});
}

Task<> AdSystem::WaitForLoading() {
    // A missing default is only logged. OrDefault then leaves a null placement null, and
    // BeginRequest refuses it.
    if (!_adConfig.DefaultVideoAdPlace()) {
        Log::Error("The Default VideoAd Place is null");
    }
    if (!_adConfig.DefaultInterstitialPlace()) {
        Log::Error("The Default Interstitial Place is null");
    }
    if (_videoHandler) {
        co_await _engine.Delay(SETUP_DELAY_SECONDS);
        _videoHandler->Setup({this, [this] { _onNetworkReady(); }});
    }
}

bool AdSystem::IsVideoAdExist(IRewardedAdPlace* place) const {
    return AvailableAd(_rewarded.table, OrDefault(place)) != nullptr;
}

bool AdSystem::IsInterstitialExist(IInterstitialAdPlace* place) const {
    return AvailableAd(_interstitial.table, OrDefault(place)) != nullptr;
}

bool AdSystem::IsAnyVideoAdExist() const {
    return HasAvailableAd(_rewarded.table);
}

bool AdSystem::IsAnyInterstitialExist() const {
    return HasAvailableAd(_interstitial.table);
}

void AdSystem::LoadVideoAd(IRewardedAdPlace* place) {
    place = OrDefault(place);
    // The handler is checked first, so that no entry is claimed for a request that nobody could
    // answer.
    if (Entry* entry = _videoHandler ? BeginRequest(_rewarded, place) : nullptr) {
        entry->ad = _videoHandler->LoadVideoAd(*place, *this);
    }
}

void AdSystem::LoadInterstitialAd(IInterstitialAdPlace* place) {
    place = OrDefault(place);
    if (Entry* entry = _interstitialHandler ? BeginRequest(_interstitial, place) : nullptr) {
        entry->ad = _interstitialHandler->LoadInterstitialAd(*place, *this);
    }
}

EAdState AdSystem::ShowVideoAd(IRewardedAdPlace* place) {
    place = OrDefault(place);
    if (!_engine.IsNetworkReachable()) {
        StartCheckVideo(_adConfig.WaitAfterNoInternet(), place);
        return EAdState::NoInternet;
    }
    if (!place) {
        return EAdState::None;
    }
    // Nothing to show is not a refusal: neither the unavailable signal nor a new load follows, so
    // the caller has to ask for one.
    if (!IsVideoAdExist(place)) {
        return EAdState::NotRequest;
    }
    const EAdState result = Show(_rewarded.table, place);
    if (result == EAdState::Success) {
        LoadVideoAd(place);
    } else {
        // A refused ad stays in its entry as loaded, so the routine first waits until it stops
        // being available and only then asks for another.
        StartCheckVideo(_adConfig.WaitAfterNotExsit(), place);
        _onVideoUnavailable(result);
    }
    return result;
}

// Unlike a rewarded ad, an interstitial is shown without a look at the network, and nothing is
// loaded after it.
EAdState AdSystem::ShowInterstitialAd(IInterstitialAdPlace* place) {
    place = OrDefault(place);
    if (!place) {
        return EAdState::None;
    }
    return Show(_interstitial.table, place);
}

void AdSystem::OnRewardedAdLoaded(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    _onVideoAvailable(place);
    Loaded(_rewarded, place, std::move(rewardedAd));
}

void AdSystem::OnRewardedAdFailed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Failed(_rewarded, place, std::move(rewardedAd));
}

void AdSystem::OnRewardedAdClosed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Release(_rewarded.table, place, std::move(rewardedAd));
}

void AdSystem::OnInterstitialAdLoaded(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Loaded(_interstitial, place, std::move(interstitialAd));
}

void AdSystem::OnInterstitialAdFailed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Failed(_interstitial, place, std::move(interstitialAd));
}

void AdSystem::OnInterstitialAdClosed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Release(_interstitial.table, place, std::move(interstitialAd));
}

// The key is the placement's address, so a handler has to report with the same pointer that it was
// asked with, or the entry is not found.
std::shared_ptr<IAd> AdSystem::AvailableAd(const AdTable& table, const void* place) {
    const auto found = table.find(place);
    return found != table.end() && IsAvailable(found->second) ? found->second.ad : nullptr;
}

bool AdSystem::HasAvailableAd(const AdTable& table) {
    return std::ranges::any_of(table, [](const auto& entry) { return IsAvailable(entry.second); });
}

bool AdSystem::HasPendingRequest(const AdTable& table) {
    return std::ranges::any_of(table, [](const auto& entry) { return entry.second.stage == Entry::Stage::Requested; });
}

bool AdSystem::IsAvailable(const Entry& entry) {
    return entry.stage == Entry::Stage::Loaded && entry.ad && entry.ad->IsAvailable();
}

bool AdSystem::IsTakenBack(const Entry& entry) {
    return entry.stage == Entry::Stage::Loaded && !IsAvailable(entry);
}

// The result is still null when the configuration has no default, so callers have to check it.
IRewardedAdPlace* AdSystem::OrDefault(IRewardedAdPlace* place) const {
    return place ? place : _adConfig.DefaultVideoAdPlace();
}

IInterstitialAdPlace* AdSystem::OrDefault(IInterstitialAdPlace* place) const {
    return place ? place : _adConfig.DefaultInterstitialPlace();
}

AdSystem::Entry* AdSystem::BeginRequest(Kind& kind, const void* place) {
    const double now = SteadyNow();
    if (!_engine.IsNetworkReachable() || !place || !kind.backOff.IsDue(now)) {
        return nullptr;
    }
    // While the network has nothing to give, one request finds out for every placement of the kind.
    if (kind.backOff.IsPausing() && HasPendingRequest(kind.table)) {
        return nullptr;
    }
    // An existing entry is left untouched by this call. A request under way, an ad ready to show
    // and one on screen each keep a second request out.
    const auto [entry, isNew] = kind.table.try_emplace(place, Entry{.requestedAt = now});
    if (!isNew) {
        // An ad that can no longer be shown would otherwise hold its placement for good, since no news of it will come.
        if (!IsTakenBack(entry->second)) {
            return nullptr;
        }
        Dispose(std::exchange(entry->second, Entry{.requestedAt = now}).ad);
    }
    // The earliest bound wins: with requests made at 10 s and 25 s, the check stays at 40 s and is
    // not pushed back to 55 s.
    kind.lostCheckAt = std::min(kind.lostCheckAt, now + LONGEST_ANSWER_SECONDS);
    return &entry->second;
}

EAdState AdSystem::Show(AdTable& table, const void* place) {
    const auto found = table.find(place);
    if (found == table.end() || !IsAvailable(found->second)) {
        return EAdState::NotRequest;
    }
    const EAdState result = found->second.ad->Show();
    if (result == EAdState::Success) {
        found->second.stage = Entry::Stage::Shown;
    }
    return result;
}

// One success ends the pause for the whole kind and cancels a retry signal still owed. The new
// entry's request time falls back to zero, which does no harm because only requested entries are
// checked for age.
void AdSystem::Loaded(Kind& kind, const void* place, std::shared_ptr<IAd> ad) {
    kind.backOff.Succeeded();
    kind.isRetryOwed = false;
    kind.table[place] = {std::move(ad), Entry::Stage::Loaded};
}

void AdSystem::Failed(Kind& kind, const void* place, std::shared_ptr<IAd> ad) {
    // An ad that failed to show says nothing of whether the network has another.
    if (const auto found = kind.table.find(place);
        found != kind.table.end() && found->second.stage == Entry::Stage::Requested) {
        // This has to come before Release, which erases the entry whose stage tells a failed load
        // from a failed show.
        LoadFailed(kind, SteadyNow());
    }
    Release(kind.table, place, std::move(ad));
}

void AdSystem::LoadFailed(Kind& kind, double now) {
    kind.backOff.Failed(now);
    kind.isRetryOwed = true;
}

// The entry goes first, so that whatever the ad's disposal sets off finds the placement free.
void AdSystem::Release(AdTable& table, const void* place, std::shared_ptr<IAd> ad) {
    table.erase(place);
    Dispose(std::move(ad));
}

void AdSystem::Dispose(std::shared_ptr<IAd> ad) {
    if (ad) {
        ad->Dispose();
        // The ad may still be inside the call that brought us here; the empty call only keeps it alive.
        _engine.Post({this, [ad] {}});
    }
}

void AdSystem::Watch() {
    const double now = SteadyNow();
    for (Kind* kind : {&_rewarded, &_interstitial}) {
        // With no request waiting the bound is infinite, and the table is not walked.
        if (now >= kind->lostCheckAt) {
            DropLostRequests(*kind, now);
        }
        TellWhenDue(*kind, now);
    }
}

void AdSystem::DropLostRequests(Kind& kind, double now) {
    // The lost ads are disposed of only after the walk, so that a call back into the table cannot
    // upset the iterator. A failure reported from there finds no requested entry and is not
    // counted twice.
    std::vector<std::shared_ptr<IAd>> lost;
    kind.lostCheckAt = std::numeric_limits<double>::infinity();
    for (auto entry = kind.table.begin(); entry != kind.table.end();) {
        Entry& request = entry->second;
        if (request.stage != Entry::Stage::Requested) {
            ++entry;
            continue;
        }
        // Following the requests of 10 s and 25 s: at 40 s the first is exactly 30 s old and is
        // dropped, while the second, 15 s old, stays and sets the next check to 55 s.
        if (now - request.requestedAt < LONGEST_ANSWER_SECONDS) {
            kind.lostCheckAt = std::min(kind.lostCheckAt, request.requestedAt + LONGEST_ANSWER_SECONDS);
            ++entry;
            continue;
        }
        lost.push_back(std::move(request.ad));
        entry = kind.table.erase(entry);
    }
    if (!lost.empty()) {
        // Lost together, they count as one failure.
        LoadFailed(kind, now);
    }
    for (std::shared_ptr<IAd>& ad : lost) {
        Dispose(std::move(ad));
    }
}

void AdSystem::TellWhenDue(Kind& kind, double now) {
    // Offline a retry that fell due waits, and is told on the first frame back online.
    if (kind.isRetryOwed && kind.backOff.IsDue(now) && _engine.IsNetworkReachable()) {
        // Cleared before the signal, so that a load that a listener starts, and that fails at
        // once, can owe a new retry.
        kind.isRetryOwed = false;
        kind.onLoadDue();
    }
}

double AdSystem::SteadyNow() const {
    return _engine.SteadyNow().TotalSeconds();
}

// Each call starts a routine of its own. When several end together, BeginRequest lets one request
// through and turns the rest away.
void AdSystem::StartCheckVideo(float seconds, IRewardedAdPlace* place) {
    _adConfig.CoroutineHandler().StartRoutine(CheckVideo(seconds, place));
}

Routine AdSystem::CheckVideo(float seconds, IRewardedAdPlace* place) {
    co_await WaitForSeconds(seconds);
    while (IsVideoAdExist(place)) {
        co_await WaitForSeconds(_adConfig.DelayWhenIsRequesting());
    }
    // Asked once only: if the network is out of reach or a pause is running at this moment, the
    // routine ends without a request.
    LoadVideoAd(place);
}

} // namespace Orvane::inline AdDomain
