#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Pellory {

/// The points that a customer or a vehicle passes, with the place to order at if there is one.
class CustomerPath final : public Behaviour {
public:
    const SceneObject& CustomerCreatorPoint() const { return *_path.front(); }
    const std::vector<SceneObject*>& Path() const { return _path; }

    bool CanOrder() const { return _orderPoint != nullptr; }
    /// Where an employee stands to serve.
    SceneObject* GetOrderPoint() const { return _orderPoint; }
    /// The point of the path at which the customer stops.
    int OrderPointIndex() const { return _orderPointIndex; }
    int TipId() const { return _tipId; }

    /// The customer sits down to order.
    bool HaveTargetPoint() const { return _targetPoint != nullptr; }
    Vector2 TargetPosition() const { return _targetPoint->Position(); }
    float TargetRotation() const { return _targetPoint->Rotation(); }
    /// Where a seated customer's bubble is anchored; by default it stays with the seat.
    Vector2 OrderDialogePoint() const { return (_orderDialuguePoint ? _orderDialuguePoint : _targetPoint)->Position(); }

    bool IsReserved() const { return _isReserved; }
    void SetReserved() { _isReserved = true; }
    void SetFree() { _isReserved = false; }

private:
    void Configure(const JsonView& settings) override;

    std::vector<SceneObject*> _path;
    SceneObject* _orderPoint = nullptr;
    SceneObject* _targetPoint = nullptr;
    SceneObject* _orderDialuguePoint = nullptr;
    int _orderPointIndex = 0;
    int _tipId = 0;
    bool _isReserved = false;
};

} // namespace Pellory
