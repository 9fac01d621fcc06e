#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/state_machine/i_state_machine.h"
#include "game/pellory.h"

namespace Pellory {

/// The game's state machine: each update tests the current state's transitions in order, and fires the first that
/// holds.
class TestStateMachine final : public IStateMachine {
public:
    IState* CurrnetState() const { return _currentState; }

    void AddState(IState& state, std::vector<ITransition*> transitions) override;
    void UpdateMachine() override;

private:
    void MoveTo(IState& target);

    std::unordered_map<const IState*, std::vector<ITransition*>> _dataTable;
    IState* _currentState = nullptr;
};

} // namespace Pellory
