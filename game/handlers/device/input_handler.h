#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/i_update_task.h"
#include "game/pellory.h"

namespace Orvane {
class Engine;
class Input;
} // namespace Orvane

namespace Pellory {

/// Turns the pointer into the three drag events.
class InputHandler final : public Trackable {
public:
    using Dependencies = Needs<Engine&, IEvent&, IUpdateTask&>;

    InputHandler(Engine& engine, IEvent& event, IUpdateTask& updateTask);

private:
    void InputUpdate();

    const Input& _input;
    IEvent& _event;
};

} // namespace Pellory
