#pragma once

#include <optional>

#include "engine/scene/engine.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_gamplay_type.h"
#include "game/services/abstraction/i_idle_income_service.h"

namespace Pellory {

class ICurrencyService;
class IGameplayService;
class ILevelService;
class IRestaurantsService;
class ITimeService;

/// Stamps the time while a restaurant runs, and offers the income of the gap when the player comes back.
/// Both go by the game clock, which follows the online time whenever that is known.
class IdleIncomeService final : public IIdleIncomeService, public Trackable {
public:
    /// An absence must be longer than this to pay.
    static constexpr TimeSpan IDLE_MIN_TIME = TimeSpan::FromMinutes(5);
    /// The most that one offer pays for, however many absences join it.
    static constexpr TimeSpan MaxTime = TimeSpan::FromHours(3);

    using Dependencies = Needs<ITimeService&, IAudioEffect&, IGameplayService&, ICurrencyService&, IRestaurantsService&,
                               IEvent&, IScreenStack&, ITimerTask&, ILevelService&>;

    IdleIncomeService(ITimeService& timeService, IAudioEffect& audioEffect, IGameplayService& gameplayService,
                      ICurrencyService& currencyService, IRestaurantsService& restaurantsService, IEvent& eventSystem,
                      IScreenStack& screen, ITimerTask& timerTask, ILevelService& levelService);

    CurrencyCarrier UnAchievedIncome() const override { return _unAchievedIncome; }
    int IdleCoinByAdvertiseMulti() const override { return 3; }
    TimeSpan IdleCoinDelta() const override;
    bool HasIdleIncome() const override;
    bool HasFocusIdleCoin() const override;
    void ConsumeIdleCoin(int multi) override;
    DateTime FlushIdleCoin() override;
    void ShowIdleScreen(TimeSpan deltaTime) override;
    void StartIdleCoinProcess() override;
    void StopIdleCoinProcess() override;

private:
    bool EarnsAnything() const;
    EGamplayType Mode() const;
    /// Both of these go by the current mode.
    DateTime Now() const;
    DateTime LastStamp() const;
    void Stamp();
    void OnLevelClose();
    void OnApplicationStateChange(bool hasFocus);
    void OfferAbsence();

    ITimeService& _timeService;
    IAudioEffect& _audioEffect;
    IGameplayService& _gameplayService;
    ICurrencyService& _currencyService;
    IRestaurantsService& _restaurantsService;
    IScreenStack& _screen;
    ITimerTask& _timerTask;
    ILevelService& _levelService;
    std::optional<DateTime> _unFocusTime;
    CurrencyCarrier _unAchievedIncome;
    /// The absence that the open screen shows, its cap applied.
    TimeSpan _offeredTime;
    bool _isIdleTimerStart = false;
};

} // namespace Pellory
