#include "game/services/restaurant/idle_income_service.h"

#include <algorithm>

#include "game/data/common/event_extension.h"
#include "game/data/keys/audio_key.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_idle_income_screen.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

constexpr float STAMP_INTERVAL_SECONDS = 15.0f;

/// A stamp that was never written, or that lies ahead because the clock was set back, is no absence.
TimeSpan Absence(DateTime stamp, DateTime now) {
    return stamp == DateTime::MinValue() || stamp > now ? TimeSpan() : now - stamp;
}

} // namespace

IdleIncomeService::IdleIncomeService(ITimeService& timeService, IAudioEffect& audioEffect,
                                     IGameplayService& gameplayService, ICurrencyService& currencyService,
                                     IRestaurantsService& restaurantsService, IEvent& eventSystem, IScreenStack& screen,
                                     ITimerTask& timerTask, ILevelService& levelService)
    : _timeService(timeService),
      _audioEffect(audioEffect),
      _gameplayService(gameplayService),
      _currencyService(currencyService),
      _restaurantsService(restaurantsService),
      _screen(screen),
      _timerTask(timerTask),
      _levelService(levelService) {
    ListenToEvent<EEventType::OnApplicationStateChange>(eventSystem,
                                                        {this, &IdleIncomeService::OnApplicationStateChange});
    ListenToEvent<EEventType::OnLevelClose>(eventSystem, {this, &IdleIncomeService::OnLevelClose});
}

TimeSpan IdleIncomeService::IdleCoinDelta() const {
    return Mode() == EGamplayType::None ? TimeSpan() : Absence(LastStamp(), Now());
}

bool IdleIncomeService::HasIdleIncome() const {
    return IdleCoinDelta() > IDLE_MIN_TIME && EarnsAnything();
}

bool IdleIncomeService::HasFocusIdleCoin() const {
    return _unFocusTime && Now() - *_unFocusTime > IDLE_MIN_TIME;
}

void IdleIncomeService::ConsumeIdleCoin(int multi) {
    _audioEffect.PlayEffect(AudioKey::CoinFall);
    _currencyService.AddCoinWithoutBooster(std::exchange(_unAchievedIncome, {}) * multi);
}

DateTime IdleIncomeService::FlushIdleCoin() {
    return std::exchange(_unFocusTime, std::nullopt).value_or(Now());
}

void IdleIncomeService::ShowIdleScreen(TimeSpan deltaTime) {
    if (deltaTime <= TimeSpan()) {
        return;
    }
    auto* open = _screen.FindScreenInStack<IIdleIncomeScreen>(IIdleIncomeScreen::SCREEN_NAME);
    if (!open && !EarnsAnything()) {
        // An offer of nothing, and an advert for three times nothing, would greet the player at every start.
        return;
    }
    // The screen adds up the absences and shows them against one cap, so that cap holds for their sum.
    const TimeSpan offeredBefore = open ? _offeredTime : TimeSpan();
    _offeredTime = std::min(offeredBefore + deltaTime, MaxTime);
    const CurrencyCarrier income =
        _restaurantsService.RestaurantPersecIncome().TimesSeconds((_offeredTime - offeredBefore).TotalSeconds());

    if (open) {
        _unAchievedIncome += income;
        open->AddTime(deltaTime, MaxTime);
        return;
    }
    _unAchievedIncome = income;
    auto* shown = _screen.ShowScreen<IIdleIncomeScreen>(IIdleIncomeScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                        EPreviousScreenAct::None,
                                                        {this, &IdleIncomeService::StartIdleCoinProcess});
    if (shown) {
        // The old stamp stands until the screen closes, so that quitting now leaves the offer for the next start.
        StopIdleCoinProcess();
        shown->SetData(deltaTime, MaxTime);
    }
}

void IdleIncomeService::StartIdleCoinProcess() {
    if (Mode() == EGamplayType::None) {
        return;
    }
    Stamp();
    _timerTask.StartLoopTimerTask({this, &IdleIncomeService::Stamp}, STAMP_INTERVAL_SECONDS);
    _isIdleTimerStart = true;
}

void IdleIncomeService::StopIdleCoinProcess() {
    if (std::exchange(_isIdleTimerStart, false)) {
        _timerTask.StopLoopTimerTask({this, &IdleIncomeService::Stamp});
    }
}

bool IdleIncomeService::EarnsAnything() const {
    return _restaurantsService.RestaurantPersecIncome() > CurrencyCarrier::Zero();
}

EGamplayType IdleIncomeService::Mode() const {
    return _gameplayService.CurrentGameplayType();
}

DateTime IdleIncomeService::Now() const {
    return _timeService.UtcNow();
}

DateTime IdleIncomeService::LastStamp() const {
    return Mode() == EGamplayType::Normal ? _timeService.DefaultIdleCoin() : _timeService.FestivalIdleCoin();
}

void IdleIncomeService::Stamp() {
    // Back from a pause, the clock has yet to settle the time away: a stamp now would take that time from the offer
    // that the next start makes, should the player quit before collecting.
    if (!_timeService.IsSettled()) {
        return;
    }
    if (Mode() == EGamplayType::Normal) {
        _timeService.UpdateIdelCoin(Now());
    } else {
        _timeService.UpdateFestivalIdelCoin(Now());
    }
}

void IdleIncomeService::OnLevelClose() {
    // A festival can send the player home before they collect, or during the ad that triples the offer. The coins
    // stay in its wallet, and never reach another.
    const CurrencyCarrier income = std::exchange(_unAchievedIncome, {});
    if (Mode() == EGamplayType::Festival) {
        _currencyService.AddCoinWithoutBooster(income);
    }
}

void IdleIncomeService::OnApplicationStateChange(bool hasFocus) {
    if (!hasFocus) {
        _unFocusTime = Now();
        return;
    }
    // In a festival the pause is kept for its flow, which pays once it has checked the clock.
    if (Mode() != EGamplayType::Normal) {
        return;
    }
    // The time away is known once a source has confirmed it, or the wait for one is over.
    _timeService.WhenSettled({this, &IdleIncomeService::OfferAbsence});
}

void IdleIncomeService::OfferAbsence() {
    if (!_unFocusTime || Mode() != EGamplayType::Normal) {
        return;
    }
    const DateTime pausedAt = FlushIdleCoin();
    const TimeSpan absence = Now() - pausedAt;
    if (absence > IDLE_MIN_TIME && _levelService.CurrentLevelConfigurationData()) {
        ShowIdleScreen(absence);
    }
}

} // namespace Pellory
