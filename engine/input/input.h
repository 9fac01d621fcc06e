#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/engine_system.h"

namespace Orvane {

class Engine;

enum class EKey { Back, Enter, Backspace, Tab };

/// One thing the player did.
struct InputEvent {
    /// PointerCancel is a release that must not count as a tap.
    enum class EKind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Key, Text };

    EKind kind = EKind::PointerMove;
    Vector2 position{0.0f};
    float wheel = 0.0f;
    EKey key = EKey::Back;
    std::string text = {};
};

/// The pointer and the keyboard. The host pushes events at any time; they take effect when the next frame begins.
/// Positions are screen pixels from the top left corner.
class Input final : public EngineSystem {
public:
    explicit Input(Engine& engine);

    void PushPointerDown(Vector2 position);
    void PushPointerMove(Vector2 position);
    void PushPointerUp(Vector2 position);
    /// In notches at the pointer's position; positive is away from the player.
    void PushWheel(float notches);
    void PushKey(EKey key);
    void PushText(std::string_view text);

    Vector2 PointerPosition() const { return _position; }
    bool IsPointerHeld() const { return _isHeld; }
    bool WasPointerPressed() const { return _wasPressed; }
    bool WasPointerReleased() const { return _wasReleased; }
    float Wheel() const { return _wheel; }
    bool WasBackPressed() const { return _wasBackPressed; }
    /// Says whether the back key was pressed in this frame, and hides it from whoever asks later.
    bool ConsumeBack() { return std::exchange(_wasBackPressed, false); }
    /// This frame's events, oldest first.
    std::span<const InputEvent> Events() const { return _events; }

    /// Raised in a frame that has events, before anything updates: the moment to consume the back key.
    Signal<> Arrived;

private:
    void BeginFrame() override;
    void Apply(const InputEvent& event);
    void OnFocusChanged(bool hasFocus);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    Vector2 _pushedPosition{0.0f};
    bool _isPushedDown = false;

    Vector2 _position{0.0f};
    float _wheel = 0.0f;
    bool _isHeld = false;
    bool _wasPressed = false;
    bool _wasReleased = false;
    bool _wasBackPressed = false;
};

} // namespace Orvane
