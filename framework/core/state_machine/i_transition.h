#pragma once

#include "framework/core/state_machine/i_state.h"

namespace Orvane::inline StateMachineDomain {

/// A way out of a state, which decides for itself when it fires.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// A transition without a target is passed over.
    virtual IState* TargetState() const = 0;
    /// The source state is about to become current: reset whatever is watched.
    virtual void ActiveTransition() = 0;
    /// True fires the transition.
    virtual bool TransitionUpdate() = 0;
};

} // namespace Orvane::inline StateMachineDomain
