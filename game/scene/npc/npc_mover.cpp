/*
 * Walks an object along a route, one step per update. SetTarget keeps the target and the callback
 * and lets the way finder fill the route. NpcUpdate then heads for the point at the back, drops it
 * on arrival, and runs the callback when none is left.
 */
#include "game/scene/npc/npc_mover.h"

#include "engine/base/log.h"
#include "game/scene/npc/figure.h"

namespace Pellory {
namespace {

// Compared with a squared distance, so a point counts as reached within 0.1 units.
constexpr float ARRIVAL_SQUARED_DISTANCE = 0.01f;
/// Longer than any route through a restaurant, so that walking never allocates.
constexpr std::size_t ROUTE_CAPACITY = 32;

} // namespace

void NpcMover::Configure(const JsonView& settings) {
    _model = Part<Figure>("figure");
    settings.Read("directionSpeed", _directionSpeed);
    _targetPositions.reserve(ROUTE_CAPACITY);
}

void NpcMover::SetTarget(SceneObject* target, Action<> onArived) {
    if (!target) {
        Log::Error("In SetTarget function target == null is true");
        return;
    }
    if (target->IsDestroyed()) {
        Log::Error("In SetTarget function target.IsNullOrDestroyed() is true");
        return;
    }
    _finalTarget = target;
    _onArived = std::move(onArived);
    _pathCollector->FindTheWay(Position(), target->Position(), _targetPositions);
    if (_targetPositions.empty()) {
        Log::Error("cantFindWay");
        Halt();
    }
}

void NpcMover::NpcUpdate() {
    if (!IsMoving()) {
        return;
    }
    if (!_finalTarget) {
        Halt();
        return;
    }
    const Vector2 point = _targetPositions.back();
    // At a speed of 3 and a frame of 0.02 seconds, the step is 0.06 units.
    const Vector2 position = MoveTowards(Position(), point, _moveSpeed * DeltaTime());
    _pathCollector->FindDirection(*_finalTarget, *_model, point, _moveSpeed * _directionSpeed);
    Object().SetPosition(position);

    if (SquaredDistance(position, point) <= ARRIVAL_SQUARED_DISTANCE) {
        _targetPositions.pop_back();
        if (_targetPositions.empty()) {
            // Taken out of the field before it runs: the callback may call SetTarget, and clearing
            // the field afterwards would wipe the new callback.
            std::exchange(_onArived, {})();
        }
    }
}

void NpcMover::Halt() {
    _targetPositions.clear();
    _finalTarget = nullptr;
    SetNullEvent();
}

} // namespace Pellory
