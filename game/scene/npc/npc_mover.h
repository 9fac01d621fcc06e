#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"
#include "game/scene/abstraction/i_way_finder.h"

namespace Pellory {

/// Walks its object to a target, one NpcUpdate a frame.
class NpcMover final : public Behaviour {
public:
    void Initialization(std::unique_ptr<IWayFinder> pathCollector) { _pathCollector = std::move(pathCollector); }

    /// Replaces the walk in progress. `onArived` may start the next one.
    void SetTarget(SceneObject* target, Action<> onArived = {});
    void NpcUpdate();
    void SetSpeed(float speed) { _moveSpeed = speed; }
    /// The walk goes on, but nobody hears of its end.
    void SetNullEvent() { _onArived = nullptr; }
    void OnPushBackToPool() { Halt(); }

    bool IsMoving() const { return !_targetPositions.empty(); }
    Vector2 Position() const { return Object().Position(); }

private:
    void Configure(const JsonView& settings) override;
    void Halt();

    Figure* _model = nullptr;
    float _directionSpeed = 1.0f;
    float _moveSpeed = 0.0f;
    std::unique_ptr<IWayFinder> _pathCollector;
    /// What is left of the route, the next point last.
    std::vector<Vector2> _targetPositions;
    Handle<SceneObject> _finalTarget;
    Action<> _onArived;
};

} // namespace Pellory
