/*
 * Leads the player to a chest: it hides the stations, waits for the chest icon and for a moment
 * that may be interrupted, points at the icon, and ends once the chest screen opens. Each step
 * arms the next one, and the level and icon listeners remove themselves when they fire.
 */
#include "game/ui/tutorial/chest_tutorial.h"

#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/hud/menu_chest_offer.h"

namespace Pellory {

void ChestTutorial::Begin(IServiceProvider& services) {
    services.SetProperties(_chestService);
    // Resumed at start, the session begins before the restaurant is there to hide.
    if (IsLevelLoaded()) {
        SetStationsShown(false);
    } else {
        ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &ChestTutorial::OnLoadLevelDone});
    }
    ListenToEvent<EEventType::OnChestIconShowed>(*_event, {this, &ChestTutorial::OnChestIconShowed});
}

void ChestTutorial::OnLoadLevelDone() {
    RemoveEventListener<EEventType::OnLoadLevelDone>(*_event, {this, &ChestTutorial::OnLoadLevelDone});
    SetStationsShown(false);
}

void ChestTutorial::OnChestIconShowed() {
    RemoveEventListener<EEventType::OnChestIconShowed>(*_event, {this, &ChestTutorial::OnChestIconShowed});
    // The icon may appear while a blocking screen, such as the loading screen, is still listed, so
    // the step waits for that to pass.
    When([this] { return MayInterrupt(); }, {this, &ChestTutorial::Show});
}

void ChestTutorial::Show() {
    _screen->ClearScreens(false);
    const MenuChestOffer& icon = *HeadUpDisplay().Object().GetBehaviourInChildren<MenuChestOffer>();
    // From below, over the restaurant, since the icons of the header stand above it.
    _tutorialCanvas->SetArrowPosition(icon.TutorialPoint(), true, EHandApproach::FromBelow, true, {&icon.Object()});
    // Armed before the service is told of the unlocked offer, so an opening that follows at once
    // is not missed.
    WhenOpened(IChestScreen::SCREEN_NAME, {this, &ChestTutorial::OnChestOpened});
    _chestService->ChestOfferUnlocked();
    Report("show");
}

void ChestTutorial::OnChestOpened() {
    _tutorialCanvas->SetArrowDisable();
    End();
    // The session object outlives its end, so it can still report the closing of the chest screen
    // after the tutorial is done.
    WhenClosed(IChestScreen::SCREEN_NAME, {this, [this] { Report("close"); }});
    Report("tap");
}

} // namespace Pellory
