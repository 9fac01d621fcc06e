/*
 * Shows a text for a short while: SetData activates the object, places it, fits the background,
 * plays the opening and starts the routine that closes it later. Showing it again restarts that
 * routine, while a language change stops it and hides the toast at once.
 */
#include "game/ui/widgets/toast_popup.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "framework/presentation/ui/base_screen_item.h"

namespace Pellory {

namespace {

// Counted from the frame after SetData, so the opening animation plays within this time.
constexpr float STAY_SECONDS = 1.2f;
// Leaves time for the closing animation before the object is switched off.
constexpr float CLOSE_SECONDS = 0.33f;

} // namespace

void ToastPopup::Configure(const JsonView&) {
    _toastText = Part<Label>("text");
    _animation = Part<Animation>();
    _backgroundRectTransform = Part<RectTransform>("background");
    // Remembered because StandClearOfTheFinger moves the object, and each showing must start from
    // the original place.
    _place = RectTransform::Of(Object()).AnchoredPosition();
}

void ToastPopup::StandClearOfTheFinger() {
    const Vector2 finger =
        GetEngine().GetSystem<CanvasSystem>().ScreenToCanvas(GetEngine().GetSystem<Input>().PointerPosition());
    // With _place.y at 300, a finger at y 120 sends the toast to -300, and a finger at -50 leaves
    // it at 300.
    const bool isFingerOnItsSide = (finger.y > 0.0f) == (_place.y > 0.0f);
    RectTransform::Of(Object()).SetAnchoredPosition(isFingerOnItsSide ? Vector2(_place.x, -_place.y) : _place);
}

void ToastPopup::SetPosition(Vector2 position) {
    RectTransform::Of(Object()).SetCanvasPosition(position);
}

void ToastPopup::SetData(std::string_view context) {
    // Toasts are made before the services can be reached; the first one to be shown listens from then on.
    if (IServiceProvider* services = BaseScreenItem::ServiceProvider(); services && !_localize) {
        _localize = services->GetService<ILocalize>();
        if (_localize) {
            _localize->OnLanguageChanged().Add({this, &ToastPopup::OnLanguageChanged});
        }
    }
    Object().SetAsLastSibling();
    SetActive(true);
    StandClearOfTheFinger();
    _toastText->SetText(context);
    // The text must be set first, because the width is measured from it: a text 340 wide gets a
    // background of 540.
    _backgroundRectTransform->SetWidth(_toastText->GetRect().WantedWidth() + BACKGROUND_ADD_SIZE);
    _animation->Play("ToastAnimationOpen");
    // Shown again before it went: the earlier showing must not cut this one short.
    StopRoutine(_hiding);
    _hiding = StartRoutine(HideLater());
}

void ToastPopup::OnDestroy() {
    if (_localize) {
        _localize->OnLanguageChanged().Remove({this, &ToastPopup::OnLanguageChanged});
    }
}

void ToastPopup::OnLanguageChanged() {
    StopRoutine(_hiding);
    SetActive(false);
}

Routine ToastPopup::HideLater() {
    co_await NextFrame();
    co_await WaitForSeconds(STAY_SECONDS);
    _animation->Play("ToastAnimationClose");
    co_await WaitForSeconds(CLOSE_SECONDS);
    SetActive(false);
}

} // namespace Pellory
