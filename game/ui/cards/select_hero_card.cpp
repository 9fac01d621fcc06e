/*
 * Shows one hero with a live countdown and handles taps on the select and skip buttons. SetData
 * fills in what depends on the hero alone, while UpdateAction, run as an update task, asks the
 * hero service for the state and moves the timer. Sprites, texts and button states go through
 * ShowLook, and only when the look differs from the one last shown. A tap goes to the callback or,
 * during a cooldown, to a toast; an ad watched to the end skips the cooldown.
 */
#include "game/ui/cards/select_hero_card.h"

#include "engine/base/text.h"
#include "framework/core/task/i_update_task.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

void SelectHeroCard::Configure(const JsonView& settings) {
    // Despite the names, these three hold sprite names, which ShowLook passes to SetSprite.
    _activeColor = settings.Get<std::string>("activeColor");
    _coolDownColor = settings.Get<std::string>("coolDownColor");
    _readyColor = settings.Get<std::string>("readyColor");
    _summary = Part<CardSummary>();
    _buttonLabel = Part<Label>("cardButton/label");
    _timerLabel = Part<Label>("timerLabel");
    _timerRoot = Part("timerRoot");
    _cardButton = Part<Button>("cardButton");
    _timerFillImage = Part<Image>("timerRoot/fill");
    _buttonImage = Part<Image>("cardButton");
    _adMarks = Part<AdMarks>("skipButton");
    _skipCoolDownButton = Part<Button>("skipButton");
}

void SelectHeroCard::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_heroService, _toast, _advertiseService, _analytic, _localize, _event);
    _cardButton->Clicked.Add({this, &SelectHeroCard::OnHeroCardClick});
    _skipCoolDownButton->Clicked.Add({this, &SelectHeroCard::OnSkipCoolDownButtonClicked});
    // Registered once for the card and not per use, so UpdateAction itself has to skip a card that
    // is hidden or has no hero yet.
    serviceProvider.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &SelectHeroCard::UpdateAction});
}

// Paired with OnPushBack, so a card resting in the pool doesn't react to ads, and one taken out
// again doesn't listen twice.
void SelectHeroCard::OnPopOut() {
    ListenToEvent<EEventType::OnAdAvailable>(*_event, {this, &SelectHeroCard::CheckAd});
}

void SelectHeroCard::OnPushBack() {
    RemoveEventListener<EEventType::OnAdAvailable>(*_event, {this, &SelectHeroCard::CheckAd});
}

void SelectHeroCard::SetData(const HeroChestCartBaseData& powerUpCardData, Action<SelectHeroCard&> onCardClick,
                             EHeroSlotState selectedSlotState) {
    _heroCardData = &powerUpCardData;
    _onCardClick = std::move(onCardClick);
    _selectedSlotState = selectedSlotState;

    const std::string& name = powerUpCardData.CartName();
    const EPowerupEffect effect = _heroService->GetPowerupEffect(name);
    _summary->ShowCard(*_localize, powerUpCardData, _heroService->GetHeroLevel(name));
    _summary->ShowEffect(
        ILocalizeExtension::GetHeroEffectTerm(*_localize, effect, _heroService->HasPowerupAffectAll(name)),
        _heroService->GetPowerupEffectSprite(name), effect, _heroService->GetHeroFactor(name));
    // Forces a full redraw. The slot state isn't part of the look, so without this a reused card
    // whose new hero has the same look would keep the button state of the former slot.
    _shownLook.reset();
    UpdateAction();
}

void SelectHeroCard::UpdateAction() {
    if (!_heroCardData || !Object().IsActiveInHierarchy()) {
        return;
    }
    const std::string& name = _heroCardData->CartName();
    const HeroStatus status = _heroService->GetHeroState(name);
    // Selection counts only for an active hero; a ready or cooling one gets false whatever the
    // service would say.
    const Look look{status.state, status.state == EHeroState::Active && _heroService->IsHeroSelected(name)};
    if (look != _shownLook) {
        ShowLook(look);
    }
    // The fill and the time move on while the look stays the same, so they are set on every
    // update.
    _timerFillImage->SetFillAmount(TimerFill(status));
    _timerLabel->SetText(Utility::MinuteFormat(status.remaining));
}

void SelectHeroCard::ShowLook(Look look) {
    _shownLook = look;
    const auto showButton = [this](std::string_view sprite, std::string_view term) {
        _buttonImage->SetSprite(sprite);
        _buttonLabel->SetText(_localize->GetTermTranslation(term));
    };
    switch (look.state) {
        case EHeroState::Ready:
            showButton(_readyColor, LocalizeKey::Ready);
            break;
        case EHeroState::Active:
            showButton(_activeColor, look.isSelected ? LocalizeKey::Selected : LocalizeKey::Active);
            break;
        case EHeroState::CoolDown:
            showButton(_coolDownColor, LocalizeKey::Cooldown);
            // Shows at once whether an ad is there, then asks for one; if it turns up later, the
            // OnAdAvailable event runs CheckAd again.
            CheckAd();
            _advertiseService->RequestAd();
            break;
    }
    // A cooling hero keeps a working button if the slot is ready, because the tap is what brings
    // up the toast with the time to wait.
    _cardButton->SetInteractable(!look.isSelected && _selectedSlotState == EHeroSlotState::ReadyToUse);
    _timerRoot->SetActive(look.state != EHeroState::Ready);
    _skipCoolDownButton->SetActive(look.state == EHeroState::CoolDown);
}

// An active hero's bar drains and a cooling hero's bar fills. With 30 of 120 seconds left, the
// first gives 30 / 120 = 0.25 and the second 1 - 0.25 = 0.75. A ready hero gives 1, though
// ShowLook hides the timer then.
float SelectHeroCard::TimerFill(const HeroStatus& status) const {
    const auto seconds = static_cast<float>(status.remaining.TotalSeconds());
    switch (status.state) {
        case EHeroState::Active:
            return seconds / static_cast<float>(_heroCardData->ActiveTime());
        case EHeroState::CoolDown:
            return 1 - seconds / static_cast<float>(_heroCardData->CoolDownTime());
        default:
            return 1;
    }
}

void SelectHeroCard::CheckAd() {
    _adMarks->Show(_advertiseService->IsAdAvailable());
}

void SelectHeroCard::OnHeroCardClick() {
    // Asked afresh, since the cooldown may have begun or ended after the last update.
    const HeroStatus status = _heroService->GetHeroState(_heroCardData->CartName());
    if (status.state != EHeroState::CoolDown) {
        _onCardClick(*this);
        return;
    }
    const std::string message = _localize->GetTermTranslation(LocalizeKey::Wait_For_Cooldown);
    _toast->ShowToast(ReplaceAll(message, "{time}", Utility::MinuteFormat(status.remaining)),
                      ToastExtension::TOAST_SECONDS);
}

void SelectHeroCard::OnSkipCoolDownButtonClicked() {
    if (!_advertiseService->IsAdAvailable()) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
        // The marks may still promise an ad that has gone, so they are brought up to date along
        // with the toast.
        CheckAd();
        return;
    }
    _advertiseService->ShowAd({this, &SelectHeroCard::OnAdSeenDone}, AnalyticKeys::MANGER_SKIP_PARAM);
    AdReport::Started(*_analytic, AnalyticKeys::MANGER_SKIP_PARAM);
}

void SelectHeroCard::OnAdSeenDone(bool completelySeen) {
    // An ad broken off early leaves the cooldown running and isn't reported as finished.
    if (completelySeen) {
        _heroService->SkipCoolDown(_heroCardData->CartName());
        // Shows the new state at once instead of at the next update.
        UpdateAction();
        AdReport::Finished(*_analytic, AnalyticKeys::MANGER_SKIP_PARAM);
    }
}

} // namespace Pellory
