/*
 * Leads the player from the hero icon in the header to the first select button, and ends when the
 * selection screen closes. Begin waits for a clear view of the restaurant and an available hero,
 * and the later steps arm one another through screen events. What a step hides or locks, the
 * following step restores.
 */
#include "game/ui/tutorial/first_select_hero_tutorial.h"

#include "game/services/abstraction/i_hero_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/cards/select_hero_screen.h"
#include "game/ui/hud/main_menu_header.h"
#include "game/ui/hud/main_menu_screen.h"

namespace Pellory {

void FirstSelectHeroTutorial::Begin(IServiceProvider& services) {
    services.SetProperties(_heroService);
    When([this] { return IsRestaurantInView() && _heroService->IsAnyHeroAvailable(); },
         {this, &FirstSelectHeroTutorial::Show});
}

void FirstSelectHeroTutorial::Show() {
    // The card of a hero who is working or resting cannot be chosen, and the player would be held in front of it.
    if (_heroService->GetHeroState(_heroService->OwnedHeroes().front()).state != EHeroState::Ready) {
        // This way out comes before the header is touched, so there is nothing to restore, and it
        // sends no report.
        End();
        return;
    }
    MainMenuHeader& header = HeadUpDisplay().Header();
    // Switched back on in OnSelectionOpened, once the icon has been tapped.
    header.SetHeroTimerFillerObjectActive(false);
    _tutorialCanvas->SetArrowPosition(header.HeroIconObject(), true, true, true, {&header.HeroIconObject()});
    WhenOpened(SelectHeroScreen::SCREEN_NAME, {this, &FirstSelectHeroTutorial::OnSelectionOpened});
    Report("show");
}

void FirstSelectHeroTutorial::OnSelectionOpened() {
    HeadUpDisplay().Header().SetHeroTimerFillerObjectActive(true);
    _screen->SetBackLockState(true);
    const auto* selection = _screen->FindScreenInStack<SelectHeroScreen>(SelectHeroScreen::SCREEN_NAME);
    PointAtControl(*selection->GetFirstSelectButton(), EDarkPanel::Off, EHandApproach::FromBelow);
    WhenClosed(SelectHeroScreen::SCREEN_NAME, {this, &FirstSelectHeroTutorial::OnSelectionClosed});
    Report("tap");
}

void FirstSelectHeroTutorial::OnSelectionClosed() {
    // Closing the screen completes the session whether or not a hero was chosen, and the report is
    // the same.
    _screen->SetBackLockState(false);
    _tutorialCanvas->SetArrowDisable();
    End();
    Report("active");
}

} // namespace Pellory
