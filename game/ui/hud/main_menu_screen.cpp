/*
 * Joins footer and header into one screen and forwards the screen's life cycle to them, after the
 * base class has had its turn.
 */
#include "game/ui/hud/main_menu_screen.h"

#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_header.h"

namespace Pellory {

void MainMenuScreen::Configure(const JsonView&) {
    _mainMenuFooter = Part<MainMenuFooter>("footer");
    _mainMneuHeader = Part<MainMenuHeader>("header");
}

// Both parts fetch their services from the provider handed over here, so this must precede the
// first OnShow.
void MainMenuScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _mainMenuFooter->Initialization(*ServiceProvider());
    _mainMneuHeader->Initialization(*ServiceProvider());
}

void MainMenuScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _mainMenuFooter->OnShow();
    _mainMneuHeader->OnShow();
}

void MainMenuScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    _mainMneuHeader->OnClose();
}

} // namespace Pellory
