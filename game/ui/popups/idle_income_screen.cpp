/*
 * Shows the income earned while away and pays it on one of two paths. SetData fills in the amounts
 * but pays nothing, and it needs the services that OnInitialized fetches. Collect closes the popup
 * and pays a single share at once. The ad button closes the popup first and leaves the payment to
 * OnAdSeen, which pays the multiplied share. Both paths pay through ConsumeIdleCoin.
 */
#include "game/ui/popups/idle_income_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

void IdleIncomeScreen::Configure(const JsonView&) {
    _timeLable = Part<Label>("timeLable");
    _idleCoinValue = Part<Label>("idleCoinValue");
    _idleCoinMultiValue = Part<Label>("idleCoinMultiValue");
    _multiLabel = Part<Label>("multiLabel");
    _timerFill = Part<Image>("timer/fill");
    _adOfferAnimation = Part<Animation>("adOfferButton");
    _adMarks = Part<AdMarks>("adMarks");
}

void IdleIncomeScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_idleIncomeService, _advertiseService, _event, _audioEffect, _analytic);
    ListenToEvent<EEventType::OnAdAvailable>(*_event, {this, &IdleIncomeScreen::RefreshAdMarks});
    Part<Button>("adOfferButton")->Clicked.Add({this, &IdleIncomeScreen::OnAdOfferClicked});
    // The close button collects as well, so leaving the popup this way still pays the single
    // share.
    Part<Button>("closeButton")->Clicked.Add({this, &IdleIncomeScreen::Collect});
    Part<Button>("collectButton")->Clicked.Add({this, &IdleIncomeScreen::Collect});
}

void IdleIncomeScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
    BroadcastEvent<EEventType::AddCoinAnimation>(*_event);
}

void IdleIncomeScreen::SetData(TimeSpan deltaTime, TimeSpan maxTime) {
    // Time beyond the limit does not count: 3 hours away with a limit of 2 is stored as 2. AddTime
    // later builds on this capped value.
    _deltaTime = std::min(deltaTime, maxTime);
    _audioEffect->PlayEffect(AudioKey::PopupOpen);
    _advertiseService->RequestAd();

    const CurrencyCarrier income = _idleIncomeService->UnAchievedIncome();
    const int multi = _idleIncomeService->IdleCoinByAdvertiseMulti();
    _idleCoinValue->SetText(income.ToString());
    _idleCoinMultiValue->SetText((income * multi).ToString());
    _multiLabel->SetText(fmt::format("{}X", multi));
    _timeLable->SetText(fmt::format("{}  /  {}", Utility::HoursFormat(_deltaTime), Utility::HoursFormat(maxTime)));
    // The capped time keeps the fill at 1 or below, and 30 minutes of 2 hours gives 0.25. maxTime
    // is the divisor, so it must be longer than zero.
    _timerFill->SetFillAmount(static_cast<float>(_deltaTime.TotalSeconds() / maxTime.TotalSeconds()));
    RefreshAdMarks();
}

void IdleIncomeScreen::RefreshAdMarks() {
    const bool isAvailable = _advertiseService->IsAdAvailable();
    _adMarks->Show(isAvailable);
    if (isAvailable) {
        _adOfferAnimation->Play();
    } else {
        _adOfferAnimation->Stop();
        // Sampling the default clip at time 0 puts the button into the clip's first pose, so it
        // does not rest in whatever pose it had reached.
        _adOfferAnimation->Sample(_adOfferAnimation->DefaultClip(), 0.0f);
    }
}

void IdleIncomeScreen::Collect() {
    CloseSelf();
    _idleIncomeService->ConsumeIdleCoin(1);
}

void IdleIncomeScreen::OnAdOfferClicked() {
    // Availability may have changed since the marks were last drawn, so it is asked again. On
    // refusal the popup stays open and the income can still be collected.
    if (!_advertiseService->IsAdAvailable()) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Ad_Not_Available);
        RefreshAdMarks();
        return;
    }
    AdReport::Started(*_analytic, AnalyticKeys::IDLE_INCOME_PARAM);
    _audioEffect->PlayEffect(AudioKey::Click);
    CloseSelf();
    _advertiseService->ShowAd({this, &IdleIncomeScreen::OnAdSeen}, AnalyticKeys::IDLE_INCOME_PARAM);
}

void IdleIncomeScreen::OnAdSeen(bool seenCompletely) {
    // An ad that was not seen to its end consumes nothing and reports no finish.
    if (seenCompletely) {
        _idleIncomeService->ConsumeIdleCoin(_idleIncomeService->IdleCoinByAdvertiseMulti());
        AdReport::Finished(*_analytic, AnalyticKeys::IDLE_INCOME_PARAM);
    }
}

} // namespace Pellory
