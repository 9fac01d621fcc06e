#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Label;
class Slider;
} // namespace Orvane

namespace Pellory {

class AdMarks;
class IAdvertiseService;
class IDecorationService;
class IGameplayService;
class IHeroService;

/// Trades an ad for a spell of doubled income, and shows how much of it is left. Even while it is hidden it keeps
/// asking for an ad until one is loaded.
class BoostButton final : public Behaviour {
public:
    void Initialization(IServiceProvider& services);
    void OnShow();

private:
    void Configure(const JsonView& settings) override;
    void SetBooster2xText();
    void CheckAd();
    void OnApplicationStateChange(bool hasFocus);
    void UpdateTask();
    void KeepAdLoaded();
    void ShowRemainingTime(TimeSpan remaining);
    void On2xButtonClicked();
    void OnAdSeenDone(bool completelySeen);

    Label* _boost2XText = nullptr;
    Label* _powerUp2xTimeLabel = nullptr;
    Slider* _sliderImage = nullptr;
    AdMarks* _adMarks = nullptr;
    Animation* _boost2XAnimation = nullptr;

    IAdvertiseService* _advertiseService = nullptr;
    IDecorationService* _powerUpService = nullptr;
    IHeroService* _heroService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IAnalytic* _analytic = nullptr;
    IToast* _toast = nullptr;
    ILocalize* _localize = nullptr;

    float _boostAnimationTimer = 0.0f;
    float _adTimer = 0.0f;
};

} // namespace Pellory
