#pragma once

#include <string>
#include <tuple>

#include "engine/base/handle.h"
#include "engine/scene/scene_object.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/i_task_runner.h"
#include "game/services/abstraction/i_level_factory.h"

namespace Pellory {

class IAddressableContentDatabase;
class ILevelService;

/// Makes restaurants from their templates. A festival's that cannot be loaded sends the player back to the normal one;
/// without the normal one there is no game, and the run ends.
class LevelFactory final : public ILevelFactory, public Trackable {
public:
    using Dependencies = Needs<Engine&, ITaskRunner&, IAddressableContentDatabase&>;

    LevelFactory(Engine& engine, ITaskRunner& taskRunner, IAddressableContentDatabase& contentDatabase);
    auto Injected() { return std::tie(_event, _levelService); }

    void CreateLevel(std::string_view level, Action<ILevel&> onDone) override;
    void DestroyLevel(std::string_view sceneName, Action<> onDone) override;

private:
    Task<> Create(std::string name);
    void HandOver(const std::string& name, const Handle<SceneObject>& object);
    void GiveUp(const std::string& name, std::string_view reason);

    Engine& _engine;
    ITaskRunner& _taskRunner;
    IAddressableContentDatabase& _addressableContentDatabase;
    IEvent* _event = nullptr;
    ILevelService* _levelService = nullptr;
    Handle<SceneObject> _levelPlace;
    Handle<SceneObject> _currentLevel;
    Action<ILevel&> _onDone;
};

} // namespace Pellory
