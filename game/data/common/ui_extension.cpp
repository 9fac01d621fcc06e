/*
 * Holds small helpers for toasts, close buttons, camera freezing and layout. The toast and close
 * button helpers share a localizer and a screen stack, which the two `Initialize` functions set
 * and which must be set before a toast is shown or a close button is clicked.
 */
#include "game/data/common/ui_extension.h"

#include <string>

#include "engine/base/handle.h"

namespace Pellory {
namespace {

Handle<ILocalize> sharedLocalize;
Handle<IScreenStack> sharedScreenStack;

} // namespace

void ToastExtension::Initialize(ILocalize& localize) {
    sharedLocalize = &localize;
}

void ToastExtension::ShowLocalizedToast(IToast& toast, std::string_view localizeKey) {
    toast.ShowToast(sharedLocalize->GetTermTranslation(localizeKey), TOAST_SECONDS);
}

void ButtonExtension::Initialize(IScreenStack& screenStack) {
    sharedScreenStack = &screenStack;
}

// The handler keeps its own copy of the name, since the view may not outlive this call. It reads
// the shared stack at the click, so it uses the one set last.
void ButtonExtension::SetCloseButtonListener(Button& closeButton, std::string_view screenName) {
    closeButton.Clicked.Add(
        {&closeButton, [name = std::string(screenName)] { sharedScreenStack->CloseScreen(name, true); }});
}

bool UIExtension::IsFreezeCameraMovement(const IScreenStack& screenHandler) {
    // There may be no top screen, hence the null test.
    const IScreenItem* top = screenHandler.LastScreen();
    return screenHandler.OpenScreenCount() > 1 || (top && top->HasBlackScreen());
}

void RectTransformExtension::ChangeYPosition(RectTransform& rectTransform, int y) {
    rectTransform.SetAnchoredPosition({rectTransform.AnchoredPosition().x, static_cast<float>(y)});
}

} // namespace Pellory
