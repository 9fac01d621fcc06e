/*
 * Runs the button that gives boosted income time for a watched ad. A tap goes through
 * On2xButtonClicked to the ad service, whose callback OnAdSeenDone adds the time. Apart from that,
 * UpdateTask redraws the bar and the remaining time and keeps asking for an ad while none is
 * loaded. Events refresh the multiplier text and the ad marks, so Initialization must fill the
 * services before it registers its handlers.
 */
#include "game/ui/hud/boost_button.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/core/task/i_update_task.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

namespace {

constexpr float AD_CHECK_INTERVAL = 10.0f;
// A starting value for the ad timer, not a limit: from 5 the timer needs about 5 more seconds to
// pass the interval of 10.
constexpr float AD_TIMER_AFTER_FOCUS = 5.0f;
constexpr float BOOST_ANIMATION_DELAY_TIME = 20.0f;

} // namespace

void BoostButton::Configure(const JsonView&) {
    _boost2XText = Part<Label>("boost2XText");
    _powerUp2xTimeLabel = Part<Label>("powerUp2xTimeLabel");
    _sliderImage = Part<Slider>("slider");
    _adMarks = Part<AdMarks>("adMarks");
    _boost2XAnimation = Part<Animation>();
}

void BoostButton::Initialization(IServiceProvider& services) {
    services.SetProperties(_advertiseService, _powerUpService, _heroService, _gameplayService, _audioEffect, _analytic,
                           _toast, _localize);
    Part<Button>()->Clicked.Add({this, &BoostButton::On2xButtonClicked});

    IEvent& event = services.GetRequiredService<IEvent>();
    // Takes any arguments, so one handler serves hero events whatever they carry.
    const auto relabel = [this](auto... /*heroNames*/) { SetBooster2xText(); };
    ListenToEvent<EEventType::OnAdAvailable>(event, {this, &BoostButton::CheckAd});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &BoostButton::OnApplicationStateChange});
    ListenToEvent<EEventType::OnHeroAsigned>(event, {this, relabel});
    ListenToEvent<EEventType::OnHeroUnasigned>(event, {this, relabel});
    ListenToEvent<EEventType::OnHeroUpgraded>(event, {this, relabel});
    // The text is built from a translated term, so a change of language has to rebuild it as well.
    _localize->OnLanguageChanged().Add({this, &BoostButton::SetBooster2xText});
    services.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &BoostButton::UpdateTask});

    SetBooster2xText();
}

void BoostButton::OnShow() {
    CheckAd();
    _advertiseService->RequestAd();
}

void BoostButton::SetBooster2xText() {
    const float multi =
        _heroService->GetBooster4xHeroMulti() * static_cast<float>(_powerUpService->PowerUp2xDefaultMulti());
    // Whole multipliers get no decimals and others get one: 1.5 times 2 reads "3", while 1.25
    // times 2 reads "2.5".
    const std::string value = fmt::format("{:.{}f}", multi, multi == std::floor(multi) ? 0 : 1);
    _boost2XText->SetText(ReplaceAll(_localize->GetTermTranslation(LocalizeKey::Boost_2X), "{Value}", value));
}

void BoostButton::CheckAd() {
    _adMarks->Show(_advertiseService->IsAdAvailable());
}

void BoostButton::OnApplicationStateChange(bool hasFocus) {
    if (hasFocus) {
        // Set outright, so a timer already at 9 goes back to 5. If an ad is loaded, the next
        // update with a network sets it to 0 again.
        _adTimer = AD_TIMER_AFTER_FOCUS;
    }
}

void BoostButton::UpdateTask() {
    // The longest boost follows the remote length of an ad and the televisions owned.
    const PowerUp2XBar bar = _powerUpService->GetPowerUp2XBar();
    _sliderImage->SetRange(0.0f, static_cast<float>(bar.maxSeconds));
    _sliderImage->SetValue(static_cast<float>(bar.progressSeconds));
    KeepAdLoaded();
    ShowRemainingTime(bar.remaining);
}

void BoostButton::KeepAdLoaded() {
    // Without a network the timer stands still and keeps its value, so the wait goes on from there
    // once the connection is back.
    if (!GetEngine().IsNetworkReachable()) {
        return;
    }
    // Time adds up only while no ad is loaded, so a request follows more than 10 seconds without
    // one.
    _adTimer = _advertiseService->IsAdAvailable() ? 0.0f : _adTimer + DeltaTime();
    if (_adTimer > AD_CHECK_INTERVAL) {
        // Starts the wait again, so that requests are spaced out and not sent on each update.
        _adTimer = 0.0f;
        _advertiseService->RequestAd();
    }
}

void BoostButton::ShowRemainingTime(TimeSpan remaining) {
    if (remaining > TimeSpan()) {
        // Exactly one hour already uses the hour format; 59 minutes still use the minute format.
        _powerUp2xTimeLabel->SetText(remaining.TotalHours() >= 1.0 ? Utility::HoursFormat(remaining)
                                                                   : Utility::MinuteFormat(remaining));
        return;
    }
    _powerUp2xTimeLabel->SetText({});
    // Reached only while no boost is running. The count is not cleared when a boost starts: after
    // 12 idle seconds, a boost, and 8 more idle seconds, the animation plays.
    _boostAnimationTimer += DeltaTime();
    if (_boostAnimationTimer >= BOOST_ANIMATION_DELAY_TIME) {
        _boostAnimationTimer = 0.0f;
        _boost2XAnimation->Play();
    }
}

void BoostButton::On2xButtonClicked() {
    // Checked before the ad, so the player never watches one for time that could not be added.
    if (!_powerUpService->CanAddMoreTime()) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Time_Is_Full);
    } else if (_advertiseService->IsAdAvailable()) {
        AdReport::Started(*_analytic, AnalyticKeys::BOOST2_X_PARAM);
        _advertiseService->ShowAd({this, &BoostButton::OnAdSeenDone}, AnalyticKeys::BOOST2_X_PARAM);
    } else {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
        // The marks may still promise an ad that is gone, so they are brought in line with the
        // service.
        CheckAd();
    }
}

void BoostButton::OnAdSeenDone(bool completelySeen) {
    // An ad that is broken off gives no time and is not reported as finished.
    if (!completelySeen) {
        return;
    }
    _audioEffect->PlayEffect(AudioKey::ADBoosterReward2);
    _powerUpService->AddTimeFor2xIncome();
    AdReport::Finished(*_analytic, AnalyticKeys::BOOST2_X_PARAM);
    AdReport::WatchedInFestival(*_analytic, *_gameplayService, AnalyticKeys::Festival::BOOSTX2);
}

} // namespace Pellory
