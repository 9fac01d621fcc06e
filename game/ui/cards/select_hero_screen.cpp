/*
 * Lists the owned heroes for one slot and sends the tapped one there. SetData stores the slot and
 * its state, rebuilds the list and announces the screen; OnSelectCard assigns the hero, plays the
 * sound, closes the screen and reports the choice.
 */
#include "game/ui/cards/select_hero_screen.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/ui/cards/add_hero_slot_button.h"

namespace Pellory {
namespace {

constexpr float SELECT_VOLUME = 0.5f;

} // namespace

void SelectHeroScreen::Configure(const JsonView& settings) {
    CardChoiceScreen::Configure(settings);
    _addHeroSlotButton = Part<AddHeroSlotButton>("addHeroSlot");
}

void SelectHeroScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_heroService, _audioEffect, _pool, _event, _analytic, _chestService);
}

void SelectHeroScreen::OnInitialized() {
    CardChoiceScreen::OnInitialized();
    _addHeroSlotButton->Initialize(*ServiceProvider());
}

void SelectHeroScreen::OnClose(float delay) {
    CardChoiceScreen::OnClose(delay);
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

void SelectHeroScreen::SetData(int slotIndex, EHeroSlotState slotState) {
    // Both fields are set before the rebuild, because LoadCards hands the slot state to every
    // card.
    _selectedSlotIndex = slotIndex;
    _selectedSlotState = slotState;
    RebuildList();
    // Announced last, so a listener that asks for the first select button finds the list already
    // built.
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
}

SceneObject* SelectHeroScreen::GetFirstSelectButton() const {
    return _lastItems.Items().empty() ? nullptr : &_lastItems.Items().front()->SelectButton().Object();
}

int SelectHeroScreen::LoadCards() {
    _lastItems.Clear(*_pool);
    for (const std::string& name : _heroService->OwnedHeroes()) {
        // A save may hold a card that the catalogue no longer has.
        if (const HeroChestCartBaseData* hero = _chestService->GetHeroBaseData(name)) {
            _lastItems.Add(*_pool, Root()).SetData(*hero, {this, &SelectHeroScreen::OnSelectCard}, _selectedSlotState);
        }
    }
    // Refreshed on each load, even when there are no heroes to list.
    _addHeroSlotButton->SetData();
    // Leaves out the add-slot button and any hero skipped above.
    return static_cast<int>(_lastItems.Items().size());
}

void SelectHeroScreen::OnSelectCard(SelectHeroCard& heroCard) {
    _heroService->SelectHero(heroCard.HeroCardData()->CartName(), _selectedSlotIndex);
    _audioEffect->PlayEffect(AudioKey::HeroSelect, SELECT_VOLUME);
    CloseSelf();
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::NEW_HERO_ACTIVATE, AnalyticKeys::POSITION,
                                   std::to_string(_selectedSlotIndex + 1));
}

} // namespace Pellory
