/*
 * Wires up the buttons of the connection screens and times the automatic way home. A tap and the
 * end of the delay both lead to QuitButtonClicked.
 */
#include "game/ui/festival/connection_screens.h"

#include <utility>

#include "game/data/common/event_extension.h"

namespace Pellory {
namespace {

constexpr float QUIT_DELAY_SECONDS = 5.0f;

} // namespace

void ConnectionLostScreen::Configure(const JsonView&) {
    _quitButton = Part<Button>("quitButton");
    _quitButton->Clicked.Add({this, &ConnectionLostScreen::QuitButtonClicked});
}

void ConnectionLostScreen::OnShow(Action<> onClose, bool showAnimation) {
    _quitButton->SetInteractable(true);
    // Showing the screen again must not leave an earlier delay running beside the new one.
    StopQuitDelay();
    _quitDelay = _taskRunner->StartDelayTask(QUIT_DELAY_SECONDS, {this, &ConnectionLostScreen::QuitButtonClicked});
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
}

void ConnectionLostScreen::OnClose(float delay) {
    StopQuitDelay();
    BaseScreenItem::OnClose(delay);
}

void ConnectionLostScreen::QuitButtonClicked() {
    _quitButton->SetInteractable(false);
    // After a tap, the pending delay would otherwise announce the return a second time.
    StopQuitDelay();
    BroadcastEvent<EEventType::OnBackToMainLevel>(*_event);
}

void ConnectionLostScreen::StopQuitDelay() {
    // The exchange leaves an empty handle behind, so the same delay isn't stopped twice.
    _taskRunner->StopCoroutineTask(std::exchange(_quitDelay, {}));
}

void ConnectYourInternetScreen::Configure(const JsonView&) {
    Part<Button>("okButton")->Clicked.Add({this, &ConnectYourInternetScreen::CloseSelf});
}

} // namespace Pellory
