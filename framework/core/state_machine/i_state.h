#pragma once

namespace Orvane::inline StateMachineDomain {

/// One state of a machine.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnterState(IState& pastState) = 0;
    /// Called before the state's transitions are polled.
    virtual void OnStateUpdate() = 0;
    virtual void OnExitState(IState& newState) = 0;
};

} // namespace Orvane::inline StateMachineDomain
