/*
 * Fills a pooled card with one decoration and reports a tap on it by name. Configure finds the
 * parts, Initialize fetches the services and hooks up the button, and SetData then needs both to
 * have run. The card changes nothing about which decoration is active; that is left to the
 * callback it was given.
 */
#include "game/ui/cards/select_decoration_card.h"

#include "game/data/common/powerup_effect_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"

namespace Pellory {

void SelectDecorationCard::Configure(const JsonView& /*settings*/) {
    _summary = Part<CardSummary>();
    _buttonLabel = Part<Label>("cardButton/label");
    _cardButton = Part<Button>("cardButton");
    _cardButtonColor = Part<Image>("cardButtonColor");
    _newBadge = Part("newBadge");
}

void SelectDecorationCard::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_decorationService, _chestService, _localize);
    // Subscribed here and not in SetData, so a card reused for another decoration doesn't gain a
    // second handler.
    _cardButton->Clicked.Add({this, &SelectDecorationCard::OnOnDecorationCardClick});
}

void SelectDecorationCard::SetData(std::string_view decorationName, Action<std::string_view> onCardClick) {
    _onCardClick = std::move(onCardClick);
    // The result is dereferenced below, so the name must be one that the catalogue knows.
    _decorationCardData = _chestService->GetCartData(decorationName);
    // The badge has to be read before the mark is cleared on the next line, or it would never
    // show.
    _newBadge->SetActive(_decorationService->HaveNotif(decorationName));
    _decorationService->SetNotifSeen(decorationName);

    const EPowerupEffect effect = _decorationService->GetPowerupEffect(decorationName);
    _summary->ShowCard(*_localize, *_decorationCardData, _decorationService->GetCartLevel(decorationName));
    _summary->ShowEffect(ILocalizeExtension::GetDecorationPowerupTerm(*_localize, effect),
                         _decorationService->GetPowerupEffectSprite(decorationName), effect,
                         _decorationService->CalculateDecorationEffect(decorationName));

    const bool isActive = _decorationService->IsDecorationItemActive(decorationName);
    // The active decoration loses its button colour and reads as selected, but its button still
    // answers a tap.
    _cardButtonColor->SetEnabled(!isActive);
    _buttonLabel->SetText(_localize->GetTermTranslation(isActive ? LocalizeKey::Selected : LocalizeKey::Select));
}

void SelectDecorationCard::OnOnDecorationCardClick() {
    _onCardClick(_decorationCardData->CartName());
}

} // namespace Pellory
