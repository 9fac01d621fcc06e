#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/engine_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

class Engine;
class Input;
struct InputEvent;

/// Hands the pointer to the frontmost thing under it, in the interface or in the world.
class PointerRouter final : public EngineSystem {
public:
    /// A press that strays this many canvas pixels is a drag.
    static constexpr float DRAG_THRESHOLD = 24.0f;

    PointerRouter(Engine& engine, Input& input, CanvasSystem& canvases);

    /// The interface catches the pointer at that screen point. Walks the scene: ask on a press, not in every frame.
    bool IsOverUi(Vector2 screenPoint);
    bool IsPointerOverUi();
    /// The latest press landed on the interface.
    bool WasPressOverUi() const { return _wasPressOverUi; }
    /// What the held pointer landed on; null when it is up or hit nothing.
    SceneObject* PressedObject() const;

private:
    void BeginFrame() override;
    void Route(const InputEvent& event);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void BeginDrag();
    void Release(Vector2 position, bool mayClick);
    void LetGo();
    void Scroll(Vector2 position, float notches);
    const HitMap::Area* AreaAt(Vector2 screenPoint);

    Engine& _engine;
    Input& _input;
    CanvasSystem& _canvases;
    HitMap _hits;
    PointerEvent _pointer;
    Handle<SceneObject> _pressed;
    std::vector<Handle<IPointerHandler>> _handlers;
    Handle<IDragHandler> _dragged;
    bool _isHeld = false;
    bool _wasPressOverUi = false;
};

} // namespace Orvane
