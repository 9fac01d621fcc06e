/*
 * Wires the buttons of the update dialogs and settles how each may be left. Both share the update
 * button, which opens the store and quits the game. The forced dialog also locks going back from
 * OnShow until OnClose and offers quitting, while the recommended one can simply be closed.
 */
#include "game/ui/popups/update_screens.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "framework/presentation/vendor/i_vendor.h"

namespace Pellory {

void AppUpdateScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    Part<Button>("updateButton")->Clicked.Add({this, &AppUpdateScreen::UpdateButtonClicked});
}

void AppUpdateScreen::UpdateButtonClicked() {
    ServiceProvider()->GetRequiredService<IVendor>().OpenVendorLocation();
    GetEngine().Quit();
}

void ForceUpdateScreen::OnInitialized() {
    AppUpdateScreen::OnInitialized();
    Part<Button>("quitButton")->Clicked.Add({this, &ForceUpdateScreen::QuitButtonClicked});
}

void ForceUpdateScreen::OnShow(Action<> onClose, bool showAnimation) {
    AppUpdateScreen::OnShow(std::move(onClose), showAnimation);
    // Paired with the release in OnClose; without that, going back would stay locked after this
    // screen.
    ScreenHandler()->SetBackLockState(true);
}

void ForceUpdateScreen::OnClose(float delay) {
    AppUpdateScreen::OnClose(delay);
    ScreenHandler()->SetBackLockState(false);
}

void ForceUpdateScreen::QuitButtonClicked() {
    GetEngine().Quit();
}

void RecommendUpdateScreen::OnInitialized() {
    AppUpdateScreen::OnInitialized();
    Part<Button>("cancelButton")->Clicked.Add({this, &RecommendUpdateScreen::CloseSelf});
}

} // namespace Pellory
