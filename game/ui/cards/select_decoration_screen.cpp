/*
 * Lists the owned decorations of one kind and makes the tapped one active. SetData stores the kind
 * and rebuilds the list, LoadCards fills it with pooled cards, and a tap on a card comes back
 * through OnSelectCard, which switches the decoration and closes the screen.
 */
#include "game/ui/cards/select_decoration_screen.h"

#include "framework/presentation/localize/i_localize.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"

namespace Pellory {

void SelectDecorationScreen::Configure(const JsonView& settings) {
    CardChoiceScreen::Configure(settings);
    _title = Part<Label>("title");
}

void SelectDecorationScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_decorationService, _chestService, _pool, _localize);
}

void SelectDecorationScreen::SetData(EDecorationType decorationType) {
    // Stored before the rebuild, because LoadCards takes the kind from the member.
    _decorationType = decorationType;
    RebuildList();
}

int SelectDecorationScreen::LoadCards() {
    _title->SetText(_localize->GetTermTranslation(LocalizeKey::DecorationName(_decorationType)));
    // Emptied first, so that a rebuild doesn't add to the cards already listed.
    _lastItems.Clear(*_pool);
    for (const std::string& name : _decorationService->GetDecorationByType(_decorationType)) {
        // A save may hold a card that the catalogue no longer has.
        if (_chestService->GetCartData(name)) {
            _lastItems.Add(*_pool, Root()).SetData(name, {this, &SelectDecorationScreen::OnSelectCard});
        }
    }
    // Counts the cards made, not the names owned: three names with one missing from the catalogue
    // give 2.
    return static_cast<int>(_lastItems.Items().size());
}

void SelectDecorationScreen::OnSelectCard(std::string_view decorationCartName) {
    _decorationService->SwitchDecoration(decorationCartName, _decorationType);
    CloseSelf();
}

} // namespace Pellory
