/*
 * Turns input events into calls on the behaviours under the pointer. A press finds the area hit
 * and gathers its handlers; moves become a drag once they pass a threshold; a release sends up,
 * then click, then the end of the drag. The pressed object, its handlers and the one that took the
 * drag are kept as handles between events and tested before use, because the scene may change in
 * the meantime.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"
#include "engine/ui/canvas_system.h"

namespace Orvane {
namespace {

template <class Handler>
Handler* Running(const std::unique_ptr<Behaviour>& behaviour) {
    return behaviour->IsRunning() ? dynamic_cast<Handler*>(behaviour.get()) : nullptr;
}

void Notify(const std::vector<Handle<IPointerHandler>>& handlers,
            void (IPointerHandler::*notification)(const PointerEvent&), const PointerEvent& event) {
    // Each handle is tested just before its call, as an earlier callback may have destroyed a
    // later handler.
    for (const Handle<IPointerHandler>& handler : handlers) {
        if (handler) {
            Guarded([&] { (*handler.*notification)(event); });
        }
    }
}

} // namespace

PointerRouter::PointerRouter(Engine& engine, Input& input, CanvasSystem& canvases)
    : _engine(engine), _input(input), _canvases(canvases) {}

bool PointerRouter::IsOverUi(Vector2 screenPoint) {
    const HitMap::Area* area = AreaAt(screenPoint);
    return area && area->isInterface;
}

bool PointerRouter::IsPointerOverUi() {
    return IsOverUi(_input.PointerPosition());
}

SceneObject* PointerRouter::PressedObject() const {
    return _pressed.Get();
}

void PointerRouter::BeginFrame() {
    for (const InputEvent& event : _input.Events()) {
        Guarded([&] { Route(event); });
    }
}

void PointerRouter::Route(const InputEvent& event) {
    using EKind = InputEvent::EKind;
    if (event.kind == EKind::PointerDown) {
        Press(event.position);
    } else if (event.kind == EKind::PointerMove) {
        Move(event.position);
    } else if (event.kind == EKind::PointerUp || event.kind == EKind::PointerCancel) {
        Release(event.position, event.kind == EKind::PointerUp);
    } else if (event.kind == EKind::Wheel) {
        Scroll(event.position, event.wheel);
    }
}

void PointerRouter::Press(Vector2 position) {
    const HitMap::Area* area = AreaAt(position);
    // A new gesture starts from the defaults: delta is zero and isDragging is false again.
    _pointer = {position, position};
    _isHeld = true;
    _wasPressOverUi = area && area->isInterface;
    // The object is remembered even if none of its behaviours handles the pointer, because
    // BeginDrag starts its search there.
    _pressed = area ? area->object : nullptr;
    _handlers.clear();
    if (!area) {
        return;
    }
    // Handlers are gathered before the first is called, so a callback that adds or removes
    // behaviours cannot disturb this loop.
    for (const std::unique_ptr<Behaviour>& behaviour : area->object->Behaviours()) {
        if (auto* handler = Running<IPointerHandler>(behaviour)) {
            _handlers.emplace_back(handler);
        }
    }
    Notify(_handlers, &IPointerHandler::OnPointerDown, _pointer);
}

void PointerRouter::Move(Vector2 position) {
    if (!_isHeld || position == _pointer.position) {
        return;
    }
    _pointer.delta = position - std::exchange(_pointer.position, position);
    // The threshold is in canvas pixels and positions are in screen pixels: at a scale of 2, the
    // 24 become 48.
    const float threshold = DRAG_THRESHOLD * _canvases.View().scale.x;
    // The move that starts a drag also brings the first OnDrag, right after OnBeginDrag.
    if (!_pointer.isDragging && glm::distance(position, _pointer.pressPosition) > threshold) {
        _pointer.isDragging = true;
        BeginDrag();
    }
    if (_dragged) {
        _dragged->OnDrag(_pointer);
    }
}

void PointerRouter::BeginDrag() {
    // Climbs from the pressed object to the root; the first running handler that accepts takes the
    // drag and ends the search.
    for (SceneObject* object = _pressed.Get(); object; object = object->Parent()) {
        for (const std::unique_ptr<Behaviour>& behaviour : object->Behaviours()) {
            if (auto* handler = Running<IDragHandler>(behaviour); handler && handler->AcceptsDrag(_pointer)) {
                _dragged = handler;
                handler->OnBeginDrag(_pointer);
                // An ancestor took the drag, such as a list around a button. LetGo sends the press
                // its up now and empties _handlers, so Release sends neither a second one nor a
                // click. A drag taken on the pressed object itself can still end in a click.
                if (_pressed != object) {
                    LetGo();
                }
                return;
            }
        }
    }
}

void PointerRouter::Release(Vector2 position, bool mayClick) {
    // The last stretch of movement counts too, and may still start a drag.
    Move(position);
    _isHeld = false;
    Notify(_handlers, &IPointerHandler::OnPointerUp, _pointer);
    // The hit test comes after OnPointerUp and so sees whatever those callbacks changed. A
    // cancelled pointer, or a press that was let go, skips it and clicks nothing.
    const HitMap::Area* area = mayClick && !_handlers.empty() ? AreaAt(position) : nullptr;
    if (area && _pressed == area->object) {
        Notify(_handlers, &IPointerHandler::OnPointerClick, _pointer);
    }
    _handlers.clear();
    _pressed = nullptr;
    // The handle is emptied before the call, so during OnEndDrag the router already counts the
    // pointer as up.
    if (const Handle<IDragHandler> dragged = std::exchange(_dragged, nullptr)) {
        dragged->OnEndDrag(_pointer);
    }
}

void PointerRouter::LetGo() {
    Notify(_handlers, &IPointerHandler::OnPointerUp, _pointer);
    _handlers.clear();
}

void PointerRouter::Scroll(Vector2 position, float notches) {
    const HitMap::Area* area = AreaAt(position);
    if (IWheelHandler* handler = area ? area->object->GetBehaviourInParents<IWheelHandler>() : nullptr) {
        handler->OnWheel(notches);
    }
}

const HitMap::Area* PointerRouter::AreaAt(Vector2 screenPoint) {
    // Each query builds the map afresh to match the scene as it is now, so do not keep a returned
    // area across another query.
    _hits.Build(_engine.Root(), _canvases);
    return _hits.At(screenPoint);
}

} // namespace Orvane
