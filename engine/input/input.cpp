/*
 * Collects events as they are pushed and applies them together in BeginFrame. _isPushedDown and
 * _pushedPosition follow the newest push, while _isHeld and _position follow the frame.
 */
#include "engine/input/input.h"

#include "engine/scene/engine.h"

namespace Orvane {

using EKind = InputEvent::EKind;

Input::Input(Engine& engine) {
    engine.FocusChanged.Add({this, &Input::OnFocusChanged});
}

void Input::PushPointerDown(Vector2 position) {
    // A second press without a release cancels the first, so that presses and their endings stay
    // paired.
    if (std::exchange(_isPushedDown, true)) {
        _pending.push_back({EKind::PointerCancel, _pushedPosition});
    }
    _pushedPosition = position;
    _pending.push_back({EKind::PointerDown, position});
}

void Input::PushPointerMove(Vector2 position) {
    _pushedPosition = position;
    _pending.push_back({EKind::PointerMove, position});
}

void Input::PushPointerUp(Vector2 position) {
    _pushedPosition = position;
    // A release after a cancelled press counts as a mere move.
    _pending.push_back({std::exchange(_isPushedDown, false) ? EKind::PointerUp : EKind::PointerMove, position});
}

void Input::PushWheel(float notches) {
    // Apply takes the position from every event, so those without one carry the last known.
    _pending.push_back({.kind = EKind::Wheel, .position = _pushedPosition, .wheel = notches});
}

void Input::PushKey(EKey key) {
    _pending.push_back({.kind = EKind::Key, .position = _pushedPosition, .key = key});
}

void Input::PushText(std::string_view text) {
    _pending.push_back({.kind = EKind::Text, .position = _pushedPosition, .text = std::string(text)});
}

void Input::BeginFrame() {
    _wheel = 0.0f;
    _wasPressed = _wasReleased = _wasBackPressed = false;
    _events.clear();
    // What listeners push during Arrived lands in the emptied queue and waits for the next frame.
    std::swap(_events, _pending);
    for (const InputEvent& event : _events) {
        Apply(event);
    }
    if (!_events.empty()) {
        Arrived();
    }
}

void Input::Apply(const InputEvent& event) {
    _position = event.position;
    _wheel += event.wheel;
    if (event.kind == EKind::PointerDown) {
        // A press and release within one frame set both flags, so a quick tap is not lost.
        _isHeld = _wasPressed = true;
    } else if (event.kind == EKind::PointerUp || event.kind == EKind::PointerCancel) {
        _isHeld = false;
        _wasReleased = true;
    } else if (event.kind == EKind::Key && event.key == EKey::Back) {
        _wasBackPressed = true;
    }
}

void Input::OnFocusChanged(bool hasFocus) {
    // The real release will go to another window, and a held button would repeat for ever.
    if (!hasFocus && std::exchange(_isPushedDown, false)) {
        _pending.push_back({EKind::PointerCancel, _pushedPosition});
    }
}

} // namespace Orvane
