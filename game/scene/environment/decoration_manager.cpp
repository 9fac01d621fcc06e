/*
 * Switches each child object on or off by asking the decoration service about the child's name,
 * once in Initialization and again on each OnCardsChanged event between Setup and Close.
 */
#include "game/scene/environment/decoration_manager.h"

#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_decoration_service.h"

namespace Pellory {

void DecorationManager::Initialization(IServiceProvider& serviceProvider) {
    // Has to come first, since the pass below and Setup dereference these pointers.
    serviceProvider.SetProperties(_decorationService, _event);
    OnCardsChanged();
}

void DecorationManager::Setup() {
    ListenToEvent<EEventType::OnCardsChanged>(*_event, {this, &DecorationManager::OnCardsChanged});
}

void DecorationManager::Close() {
    RemoveEventListener<EEventType::OnCardsChanged>(*_event, {this, &DecorationManager::OnCardsChanged});
}

void DecorationManager::OnCardsChanged() {
    for (const std::unique_ptr<SceneObject>& item : Object().Children()) {
        item->SetActive(_decorationService->IsDecorationItemActive(item->Name()));
    }
}

} // namespace Pellory
