/*
 * Shows a single decoration kind as either locked or unlocked. Configure reads the kind from the
 * settings, Initialization fetches the services and sets the locked picture, and SetData then asks
 * for the kind's active decoration and may be repeated whenever that could have changed. The name
 * it stores also decides what a tap does: an empty one brings a toast, any other opens the
 * selection screen for the kind.
 */
#include "game/ui/cards/decoration_info_card.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "framework/core/resource/i_sprite_database.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/ui/cards/select_decoration_screen.h"

namespace Pellory {

void DecorationInfoCard::Configure(const JsonView& settings) {
    _decorationType = settings.Get<EDecorationType>("kind");
    _titleLabel = Part<Label>("titleLabel");
    _unlockRoot = Part("unlockRoot");
    _lockRoot = Part("lockRoot");
    _newBadge = Part("newBadge");
    _canSwitchBadge = Part("canSwitchBadge");
    _description = Part<Label>("description");
    _unlockImage = Part<Image>("unlockImage");
    _lockedImage = Part<Image>("lockedImage");
    _decorationButton = Part<Button>();
}

void DecorationInfoCard::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_decorationService, _chestService, _toast, _screens, _localize);
    _decorationButton->Clicked.Add({this, &DecorationInfoCard::OnDecorationButtonClicked});
    const auto& sprites = serviceProvider.GetRequiredService<ISpriteDatabase>();
    // Depends on the kind alone, so it is set once here and not in SetData.
    _lockedImage->SetSprite(sprites.GetPersistSprite(fmt::format("Decoration_{}", EnumName(_decorationType))));
}

void DecorationInfoCard::SetData() {
    _titleLabel->SetText(_localize->GetTermTranslation(LocalizeKey::DecorationName(_decorationType)));
    _decorationName = _decorationService->GetActiveDecorationByType(_decorationType);
    _lockRoot->SetActive(_decorationName.empty());
    _unlockRoot->SetActive(!_decorationName.empty());
    // Without an active decoration there is no name to look up a picture, description or effect
    // by.
    if (_decorationName.empty()) {
        return;
    }
    const bool hasNew = _decorationService->IsAnyNewDecoration(_decorationType);
    const bool hasChoice = _decorationService->IsDecorationMoreThanOne(_decorationType);
    // At most one badge is on: something new among several decorations shows the switch badge,
    // something new with no alternative shows the new badge, and nothing new shows neither.
    _newBadge->SetActive(hasNew && !hasChoice);
    _canSwitchBadge->SetActive(hasNew && hasChoice);
    _unlockImage->SetSprite(_chestService->GetDecorationSprite(_decorationName));

    const std::string& term = _decorationService->GetDecorationShortDescriptionLocalizeKey(_decorationName);
    // Keeps two decimals, so an effect of 1.5 puts "1.50" in place of @VALUE in the translated
    // text.
    const std::string amount = fmt::format("{:.2f}", _decorationService->CalculateDecorationEffect(_decorationName));
    _description->SetText(ReplaceAll(_localize->GetTermTranslation(term), EFFECT_REPLACE_STRING, amount));
}

void DecorationInfoCard::OnDecorationButtonClicked() {
    if (_decorationName.empty()) {
        // The card's own hint: a decoration of this kind comes out of a chest.
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Decoration_Not_Found);
    } else if (auto* screen = _screens->ShowScreen<SelectDecorationScreen>(
                   SelectDecorationScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
        screen->SetData(_decorationType);
    }
}

} // namespace Pellory
