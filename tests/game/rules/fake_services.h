/*
 * Fakes for the services around the rules, which answer from plain public fields and keep what
 * they are told. A test writes the fields to set the scene, lets the rules run, and then reads
 * back sounds, events, stamps or the open screen. FakeTime takes its present moment from a clock
 * that is lent to it, and can hold callbacks back until Settle is called. FakeScreens likewise
 * keeps a close callback until the screen is cleared, so a test decides when the rest of the flow
 * goes on.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/config/remote_config_data.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_economy_service.h"
#include "game/services/abstraction/i_idle_income_screen.h"
#include "game/services/abstraction/i_rate_us_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/abstraction/i_tutorial_service.h"

/// What lies around the rules: the network, the ads, the screens. These outlive a restart of the game.
namespace Pellory::RulesTesting {

class FakeRemote final : public IRemoteService {
public:
    Task<void> SetupRemoteConfig(std::vector<RemoteConfigData>) override { co_return; }
    // A key that is not in the map reads as 0, and the lookup adds it to values with that 0.
    float GetFloatValue(std::string_view key) override { return values[std::string(key)]; }
    // Cuts the fraction off, so PersecIncomeFactor at 0.5 reads as 0 here.
    int GetIntValue(std::string_view key) override { return static_cast<int>(GetFloatValue(key)); }
    // Goes through the whole number, so a value between 0 and 1 counts as false: 0.5 becomes 0,
    // and 0 > 0 fails.
    bool GetBoolValue(std::string_view key) override { return GetIntValue(key) > 0; }
    // A key without a declared top answers with its plain value: PowerUp2xTime gives 60, while
    // InvestorIncomeOfferTime gives its 10.
    float GetHighestValue(std::string_view key) override {
        const auto top = highest.find(std::string(key));
        return top != highest.end() ? top->second : GetFloatValue(key);
    }
    std::string GetStringRemoteValue(std::string_view) override { return {}; }
    std::string GetJsonValue(std::string_view) override { return {}; }

    std::map<std::string, float> values{{"PersecIncomeFactor", 0.5f},
                                        {"InvestorIncomeOfferEffect", 5.0f},
                                        {"InvestorIncomeOfferTime", 10.0f},
                                        {"InvestorSpeedOfferTime", 4.0f},
                                        {"PowerUp2xTime", 10.0f}};
    /// The tops of the ranges declared beside the defaults.
    std::map<std::string, float> highest{{"PowerUp2xTime", 60.0f}};
};

/// Its countdowns never run down.
class FakeTime final : public ITimeService {
public:
    bool IsTimeValid() const override { return true; }
    bool HasRemoteTime() const override { return false; }
    DateTime DefaultIdleCoin() const override { return normalStamp; }
    // The clock has to be set before the first call, as the pointer starts out null.
    DateTime UtcNow() const override { return clock->UtcNow(); }
    bool IsSettled() const override { return settled; }
    // Runs the callback at once when the time is settled. Otherwise it is kept, in order of
    // arrival, for Settle.
    void WhenSettled(Action<> then) override {
        if (settled) {
            then();
        } else {
            _whenSettled.push_back(std::move(then));
        }
    }
    /// As the clock's wait ends.
    void Settle() {
        // Set before the callbacks run, so that one of them which calls WhenSettled again is
        // answered at once and not queued.
        settled = true;
        // The list is moved out first. Each callback therefore runs once, and the member is not
        // the list being walked while they run.
        for (const Action<>& then : std::exchange(_whenSettled, {})) {
            then();
        }
    }
    DateTime FestivalIdleCoin() const override { return festivalStamp; }
    // A key that was not started has no time left, which is the same answer as a countdown of
    // zero. HasKey tells the two apart.
    TimeSpan RemainTime(std::string_view key) override { return HasKey(key) ? _left.find(key)->second : TimeSpan(); }
    TimeSpan RemainTimeUpTo(std::string_view key, TimeSpan longest) override {
        return std::min(RemainTime(key), longest);
    }
    // A countdown that is already there keeps its time, as emplace does not overwrite. The result
    // is then false.
    bool StartTime(std::string_view key, TimeSpan offset) override { return _left.emplace(key, offset).second; }
    // Adds to what is left: 10 s with an offset of 4 s becomes 14 s. An unknown key starts from
    // zero and so gets the offset alone.
    void RefreshTime(std::string_view key, TimeSpan offset) override { UpdateTime(key, RemainTime(key) + offset); }
    bool HasKey(std::string_view key) const override { return _left.contains(key); }
    void UpdateIdelCoin(DateTime newDate) override { normalStamp = newDate; }
    void UpdateTime(std::string_view key, TimeSpan offset) override { _left[std::string(key)] = offset; }
    bool EndTime(std::string_view) override { return false; }
    void ForceUpdateRemoteTime() override {}
    void UpdateFestivalIdelCoin(DateTime value) override { festivalStamp = value; }

    // Borrowed, not owned. A test that points it at a local clock has to point it back before that
    // clock goes out of scope.
    const IClock* clock = nullptr;
    bool settled = true;
    DateTime normalStamp;
    // Starts at the far end of time, so no present moment lies after it until a festival stamp is
    // written.
    DateTime festivalStamp = DateTime::MaxValue();

private:
    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, TimeSpan, std::less<>> _left;
    std::vector<Action<>> _whenSettled;
};

class NoAds final : public IAdvertiseService, public IEconomyService {
public:
    IInterstitialAdPlace* InterstitialAdPlace() override { return nullptr; }
    IRewardedAdPlace* RewardedAdPlace() override { return nullptr; }
    bool IsNoAds() const override { return false; }
    bool IsAdAvailable() const override { return false; }
    bool IsInterstitialAvailable() const override { return false; }
    bool HasRewardedAdOnRenovate() const override { return false; }
    bool HasExtraAd() const override { return false; }
    // The callback is dropped, so code that waits for the end of an ad hears neither success nor
    // failure.
    void ShowAd(Action<bool>, std::string_view) override {}
    void RequestAd() override {}
    void SetNoAds() override {}
    void LoadInterstitialAd() override {}
    void ShowInterstitialAd(std::string_view) override {}
    void OnVideoLoaded() override {}
    void OnVideoLoadFailed(EAdState, int, std::string_view) override {}
    void OnVideoOpen(std::string_view, std::string_view) override {}
    void OnVideoPaidData(std::string_view, std::string_view, std::int64_t, std::string_view) override {}
    void OnVideoReward(bool) override {}
    void OnVideoShowFailed(EAdState, int, std::string_view) override {}
    void IncreaseHeroSlotWatchedAdCount(int, int) override {}
    int GetWatchedAdCount(int) const override { return 0; }
    bool UseGemInsteadOfAd() const override { return false; }
    bool UseCooldownForNoAdUsers() const override { return false; }
};

/// Notes what the player would see and hear.
class FakePlayer final : public IAudioEffect, public IRateUsService, public ITutorialService {
public:
    void SetSfxVolume(float) override {}
    bool SfxEnableState() const override { return true; }
    void SetSfxEnableState(bool) override {}
    // Counts by effect name. The overload that takes a clip leaves no trace in heard.
    void PlayEffect(std::string_view effectName, float, float) override { ++heard[std::string(effectName)]; }
    void PlayEffect(const AudioClip*, float, float) override {}
    bool IsRateUsViewed() const override { return false; }
    void ShowRateUs() override { ++ratingRequests; }
    bool IsTutorialRunning() const override { return isInTutorial; }
    void StartTutorialJourney(std::string_view firstTutorialName) override { journeys.emplace_back(firstTutorialName); }
    bool IsDarkPanelEnabled() const override { return false; }

    std::map<std::string, int> heard;
    std::vector<std::string> journeys;
    int ratingRequests = 0;
    bool isInTutorial = false;
};

/// Keeps each custom, level and quest event as a line of text.
class FakeAnalytic final : public IAnalytic, ICustomAnalytic, ILevelAnalytic, IQuestAnalytic {
public:
    // The span points at the member pointer, not at a copy, so it stays valid as long as this
    // object lives.
    std::span<ICustomAnalytic* const> CustomAnalytics() const override { return {&_custom, 1}; }
    std::span<ILevelAnalytic* const> LevelAnalytics() const override { return {&_level, 1}; }
    std::span<IResourceAnalytic* const> ResourceAnalytics() const override { return {}; }
    std::span<IQuestAnalytic* const> QuestAnalytics() const override { return {&_quest, 1}; }
    std::span<IAdAnalytic* const> AdAnalytics() const override { return {}; }

    /// The events since the last call.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

private:
    void CustomEvent(std::string_view eventName, EventParameters parameters) override {
        // The reference stays valid through the loop because nothing else is added to _events
        // meanwhile. An event "open" with the parameters a=1 and b=2 ends as "open a=1 b=2".
        std::string& line = _events.emplace_back(eventName);
        for (const EventParameter& parameter : parameters) {
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
        }
    }
    void StartLevel(std::string_view levelId, int, std::optional<int>) override {
        _events.push_back(fmt::format("start level {}", levelId));
    }
    void LevelCompleted(std::string_view levelId, int, std::optional<int>) override {
        _events.push_back(fmt::format("complete level {}", levelId));
    }
    void QuestStart(std::string_view name, std::string_view type, std::string_view levelId, int) override {
        // The type is written before the name, the other way round from the arguments. The
        // trailing number is left out of the line.
        _events.push_back(fmt::format("start {} {} in {}", type, name, levelId));
    }
    void QuestDone(std::string_view name, std::string_view type, std::string_view levelId, int,
                   const IReward*) override {
        _events.push_back(fmt::format("done {} {} in {}", type, name, levelId));
    }

    // The three event interfaces are private bases, so the conversion from this has to happen
    // inside the class. Outside code reaches them through the spans.
    ICustomAnalytic* const _custom = this;
    ILevelAnalytic* const _level = this;
    IQuestAnalytic* const _quest = this;
    std::vector<std::string> _events;
};

/// A stack that knows only the idle income screen.
class FakeScreens final : public IScreenStack {
public:
    struct IdleScreen final : BaseScreenItem, IIdleIncomeScreen {
        std::string_view ScreenName() const override { return IIdleIncomeScreen::SCREEN_NAME; }
        // The second time span is ignored here and in AddTime, so shownTime is the plain sum of
        // the absences: 400 s and then 350 s show 750 s.
        void SetData(TimeSpan deltaTime, TimeSpan) override { shownTime = deltaTime; }
        void AddTime(TimeSpan addTime, TimeSpan) override { shownTime = shownTime + addTime; }

        TimeSpan shownTime;
    };

    IScreenItem* LastScreen() const override { return idleScreen.get(); }
    int OpenScreenCount() const override { return idleScreen ? 1 : 0; }
    IScreenItem* ScreenAt(int) const override { return idleScreen.get(); }
    // Closes the idle screen whatever name is given.
    void CloseScreen(std::string_view, bool) override { ClearScreens(true); }
    SceneObject& ShowBlackScreen() override { throw std::logic_error("The rules never dim the screen"); }
    void HideBlackScreen(Action<>) override {}
    void ClearScreens(bool) override {
        idleScreen.reset();
        // The screen is gone before the callback runs, so the callback sees no open screen. Moving
        // the callback out first means it runs once, and one that opens a new screen does not have
        // its new _onClose wiped afterwards.
        std::exchange(_onClose, nullptr)();
    }
    void SetBackLockState(bool) override {}

    std::unique_ptr<IdleScreen> idleScreen;

private:
    // Opens the idle screen whatever name is asked for. Showing it again replaces both the screen
    // and the close callback, and the former callback is not run.
    IScreenItem* ShowScreenItem(std::string_view, ECanvasType, EPreviousScreenAct, Action<> onClose) override {
        idleScreen = std::make_unique<IdleScreen>();
        _onClose = std::move(onClose);
        return idleScreen.get();
    }

    Action<> _onClose;
};

} // namespace Pellory::RulesTesting
