/*
 * Keeps actions in a vector and calls them by slot. During a pass, unregistering only empties a
 * slot; EndPass closes the holes afterwards.
 */
#include "framework/core/task/action_list.h"

#include <algorithm>

namespace Orvane::inline TaskDomain {

int ActionList::Register(Action<> action) {
    _actions.push_back(std::move(action));
    return static_cast<int>(_actions.size()) - 1;
}

void ActionList::UnRegister(const Action<>& action) {
    const auto found = std::ranges::find(_actions, action);
    if (found == _actions.end()) {
        return;
    }
    if (_isRunning) {
        // Moving the last action now could put it behind the pass; the hole waits for the end.
        *found = nullptr;
    } else {
        FillHole(static_cast<std::size_t>(found - _actions.begin()));
    }
}

void ActionList::Run() {
    _isRunning = true;
    const std::size_t count = _actions.size();
    try {
        // SamePass reads the size again on each turn; with three actions, NextPass ends after slot
        // 2 even if a fourth has joined.
        for (std::size_t slot = 0; slot < (_newcomers == ENewcomers::SamePass ? _actions.size() : count); ++slot) {
            _actions[slot]();
        }
    } catch (...) {
        // Without this, a throwing action would leave _isRunning set and later removals would only
        // make holes.
        EndPass();
        throw;
    }
    EndPass();
}

void ActionList::EndPass() {
    _isRunning = false;
    // From the back, so that the action moved into a hole has already been checked.
    for (std::size_t slot = _actions.size(); slot-- > 0;) {
        if (!_actions[slot]) {
            FillHole(slot);
        }
    }
}

void ActionList::FillHole(std::size_t slot) {
    std::swap(_actions[slot], _actions.back());
    _actions.pop_back();
}

} // namespace Orvane::inline TaskDomain
