/*
 * Reacts to the OnBackToMainLevel event by covering the view with a loading screen, closing the
 * current level, clearing restaurant data and starting the load of the active level. The
 * constructor subscribes, so the object must exist before the event is sent. After that the
 * handler runs once per event and keeps no state of its own.
 */
#include "game/scene/startup/normal_level_manager.h"

#include "game/data/common/event_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_loading_screen.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

NormalLevelManager::NormalLevelManager(IEvent& event) : _event(event) {
    ListenToEvent<EEventType::OnBackToMainLevel>(event, {this, &NormalLevelManager::OnBackToMainLevel});
}

void NormalLevelManager::OnBackToMainLevel() {
    // With Normal already set there is nothing to leave, so a repeated event does not reload the
    // level.
    if (_gameplayService->CurrentGameplayType() == EGamplayType::Normal) {
        return;
    }
    // A null screen skips only its picture and text; the return itself goes on.
    if (auto* screen = _screen->ShowScreen<ILoadingScreen>(ILoadingScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                           EPreviousScreenAct::None,
                                                           {_levelService, &ILevelService::PlayLevelMusic})) {
        screen->SetData(_levelService->CurrentLevelBaseData().IconSprite(),
                        _localizeSystem->GetTermTranslation(LocalizeKey::Loading));
    }
    BroadcastEvent<EEventType::OnLevelClose>(_event);
    _restaurantsService->ClearData(false);
    _levelService->LoadActiveLevel();
    // This handler changes the type last, after the close broadcast and the call to
    // LoadActiveLevel.
    _gameplayService->SetGameplayType(EGamplayType::Normal);
}

} // namespace Pellory
