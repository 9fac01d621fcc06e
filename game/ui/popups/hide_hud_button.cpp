/*
 * Makes a click on the given button close the main menu and the upgrade screen, and leaves that
 * button inactive until something else activates it.
 */
#include "game/ui/popups/hide_hud_button.h"

#include "engine/ui/button.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/popups/upgrade_screen.h"

namespace Pellory {

HideHUDButton::HideHUDButton(Button& button, IScreenStack& screenStack) : _screenStack(screenStack) {
    button.SetActive(false);
    button.Clicked.Add({this, &HideHUDButton::OnClicked});
}

void HideHUDButton::OnClicked() {
    _screenStack.CloseScreen(MainMenuScreen::SCREEN_NAME, true);
    _screenStack.CloseScreen(UpgradeScreen::SCREEN_NAME, true);
}

} // namespace Pellory
