/*
 * Turns pointer events into signals and shows the press by scaling the drawn rectangle. Update
 * moves the dip towards its goal and stops asking for updates once the button is at rest, so a new
 * press has to ask again.
 */
#include "engine/ui/button.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"

namespace Orvane {
namespace {

constexpr float DIP_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.1f;

} // namespace

void Button::Configure(const JsonView& settings) {
    settings.Read("pressedScale", _pressedScale);
    // Read before SetInteractable, which consults it.
    settings.Read("greyOut", _greysOut);
    SetInteractable(settings.Get("interactable", true));
}

void Button::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) == isInteractable) {
        return;
    }
    if (Image* image = _greysOut ? Object().GetBehaviour<Image>() : nullptr) {
        image->SetGreyscale(!isInteractable);
    }
}

// _isPressed stays set, so a later pointer up still raises Released.
void Button::OnDisable() {
    if (_dip > 0.0f) {
        SetDip(0.0f);
    }
}

void Button::Update() {
    // Unscaled time keeps the dip moving while the game's time is slowed.
    const float seconds = GetEngine().Time().unscaledDelta;
    SetDip(Clamp01(_isPressed ? _dip + seconds / DIP_SECONDS : _dip - seconds / RISE_SECONDS));
    SetUpdating(_isPressed || _dip > 0.0f);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (_isInteractable) {
        _isPressed = true;
        // Most of the way at once: a quick tap is over within a frame.
        SetDip(0.7f);
        SetUpdating(true);
        Pressed();
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isPressed, false)) {
        Released();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_isInteractable) {
        OnClick();
    }
}

void Button::SetDip(float dip) {
    _dip = dip;
    // A scale of 0.92 at dip 0.7 draws at 1 - 0.08 * 0.7 = 0.944.
    RectTransform::Of(Object()).SetDrawScale(1.0f + (_pressedScale - 1.0f) * dip);
}

} // namespace Orvane
