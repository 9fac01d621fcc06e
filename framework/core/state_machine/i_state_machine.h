#pragma once

#include <vector>

#include "framework/core/state_machine/i_state.h"
#include "framework/core/state_machine/i_transition.h"

namespace Orvane::inline StateMachineDomain {

/// Steps states and transitions that its owner keeps alive.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// The first state becomes current without being entered. A state that is already known changes nothing.
    virtual void AddState(IState& state, std::vector<ITransition*> transitions) = 0;
    /// Updates the current state, then fires at most one of its transitions: the first that is ready.
    virtual void UpdateMachine() = 0;
};

} // namespace Orvane::inline StateMachineDomain
