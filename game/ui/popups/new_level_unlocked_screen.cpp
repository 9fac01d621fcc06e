/*
 * Announces the current level with its icon and translated name, and holds the player there until
 * the confirm button is pressed. OnInitialized has to run first, as OnShow uses the services it
 * fetches. Showing takes the back lock and confirming gives it back.
 */
#include "game/ui/popups/new_level_unlocked_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {

void NewLevelUnlockedScreen::Configure(const JsonView&) {
    _levelIcon = Part<Image>("levelIcon");
    _levelLabel = Part<Label>("levelLabel");
}

void NewLevelUnlockedScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_event, _levelService, _analytic, _localizeSystem);
    Part<Button>("confirmButton")->Clicked.Add({this, &NewLevelUnlockedScreen::OnConfirmClicked});
}

void NewLevelUnlockedScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    const LevelBaseData& level = _levelService->CurrentLevelBaseData();
    _levelIcon->SetSprite(level.IconSprite());
    // Translated at each showing, so the name follows the language in use at that moment.
    _levelLabel->SetText(_localizeSystem->GetTermTranslation(level.LocalizeKey()));
    // Held until OnConfirmClicked releases it. Any further way of closing this popup would have to
    // release it too.
    ScreenHandler()->SetBackLockState(true);
}

void NewLevelUnlockedScreen::OnConfirmClicked() {
    CloseSelf();
    // Released first: the restaurant that starts now may begin a tutorial, which takes the lock for itself.
    ScreenHandler()->SetBackLockState(false);
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
    AnalyticExtension::CustomEvent(
        *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::POPUP_UNLOCK, _levelService->ActiveLevelIndex()));
}

} // namespace Pellory
