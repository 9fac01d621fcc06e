/*
 * Runs the current state and then its transitions in the order they were added; the first that
 * holds and has a target wins, with at most one move per update.
 */
#include "game/scene/festival_flow/test_state_machine.h"

#include "framework/core/state_machine/i_state.h"
#include "framework/core/state_machine/i_transition.h"

namespace Pellory {

void TestStateMachine::AddState(IState& state, std::vector<ITransition*> transitions) {
    // Adding the same state again changes nothing, because emplace keeps the existing entry.
    _dataTable.emplace(&state, std::move(transitions));
    if (!_currentState) {
        _currentState = &state;
    }
}

void TestStateMachine::UpdateMachine() {
    if (!_currentState) {
        return;
    }
    _currentState->OnStateUpdate();
    for (ITransition* transition : _dataTable.at(_currentState)) {
        if (transition->TransitionUpdate() && transition->TargetState()) {
            MoveTo(*transition->TargetState());
            return;
        }
    }
}

void TestStateMachine::MoveTo(IState& target) {
    // Resets the target's outgoing transitions before it is entered, so leftovers from an earlier
    // visit cannot fire. A target that was never added makes at() throw before the current state
    // is left.
    for (ITransition* transition : _dataTable.at(&target)) {
        transition->ActiveTransition();
    }
    _currentState->OnExitState(target);
    target.OnEnterState(*_currentState);
    _currentState = &target;
}

} // namespace Pellory
