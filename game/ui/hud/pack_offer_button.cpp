#include "game/ui/hud/pack_offer_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/utility.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/ui/shop/pack_offers_screen.h"

namespace Pellory {

void PackOfferButton::Configure(const JsonView& settings) {
    settings.Read("offerType", _offerType);
    _timer = Part("timer");
    _timerLabel = Part<Label>("timerLabel");
}

void PackOfferButton::Initialization(IServiceProvider& services) {
    services.SetProperties(_screenStack, _packOffersService, _timeService);
    Part<Button>()->Clicked.Add({this, &PackOfferButton::OnOfferClicked});
    IEvent& event = services.GetRequiredService<IEvent>();
    ListenToEvent<EEventType::OnPackOfferGave>(event, {this, &PackOfferButton::UpdateState});
    ListenToEvent<EEventType::OnPackOfferBought>(event, {this, &PackOfferButton::UpdateState});
    ListenToEvent<EEventType::OnPackOfferEnded>(event, {this, &PackOfferButton::UpdateState});
    SetUpdating(true);
    UpdateState(_offerType);
}

void PackOfferButton::Update() {
    // Reading the timer costs far more than reading the clock: it is read again only when the shown second ends, or
    // when the clock has moved back.
    const DateTime now = _timeService->UtcNow();
    if (now >= _shownFrom && now < _shownUntil) {
        return;
    }
    const TimeSpan remaining = _packOffersService->GetRemainingTime(_offerType);
    const std::int64_t ticks = remaining.Ticks();
    if (ticks > 0) {
        const std::int64_t into = ticks % TimeSpan::TICKS_PER_SECOND;
        _shownFrom = now + TimeSpan(into - TimeSpan::TICKS_PER_SECOND + 1);
        _shownUntil = now + TimeSpan(into + 1);
    } else {
        _shownUntil = _shownFrom;
    }
    // The text changes once a second; writing it each frame would only make garbage.
    if (const std::int64_t second = ticks / TimeSpan::TICKS_PER_SECOND; second != _shownSecond) {
        _shownSecond = second;
        _timerLabel->SetText(Utility::CustomTimerFormat(remaining));
    }
}

// Any offer's change counts: the starter offer gives its icon up while all three headline offers run.
void PackOfferButton::UpdateState(EPackOffersTypes) {
    _shownUntil = _shownFrom;
    SetActive(_packOffersService->CanShowOfferPackIcon(_offerType));
    _timer->SetActive(_packOffersService->CanShowPackTimer(_offerType));
}

void PackOfferButton::OnOfferClicked() {
    if (_screenStack->OpenScreenCount() > 1) {
        return;
    }
    if (auto* screen = _screenStack->ShowScreen<PackOffersScreen>(
            PackOffersScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue)) {
        screen->SetData(_offerType);
    }
}

} // namespace Pellory
