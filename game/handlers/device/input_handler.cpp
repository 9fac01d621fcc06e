/*
 * Polls the pointer once per update and broadcasts its changes as drag events. The constructor
 * registers InputUpdate as an update task, and that is what drives the handler.
 */
#include "game/handlers/device/input_handler.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"

namespace Pellory {

InputHandler::InputHandler(Engine& engine, IEvent& event, IUpdateTask& updateTask)
    : _input(engine.GetSystem<Input>()), _event(event) {
    updateTask.RegisterUpdateTask({this, &InputHandler::InputUpdate});
}

void InputHandler::InputUpdate() {
    // Read once, so all events of one update carry the same position. The start is broadcast
    // before OnDrag, so listeners can prepare for the drag.
    const Vector2 position = _input.PointerPosition();
    if (_input.WasPointerPressed()) {
        BroadcastEvent<EEventType::OnStartDrag>(_event, position);
    }
    if (_input.WasPointerReleased()) {
        BroadcastEvent<EEventType::OnEndDrag>(_event, position);
    }
    if (_input.IsPointerHeld()) {
        BroadcastEvent<EEventType::OnDrag>(_event, position);
    }
}

} // namespace Pellory
