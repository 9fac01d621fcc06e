#pragma once

#include <vector>

#include "engine/base/delegate.h"

namespace Orvane::inline TaskDomain {

/// Actions that run together, and that may register and unregister one another while they do.
class ActionList {
public:
    /// Whether an action registered during a pass runs in that pass.
    enum class ENewcomers { NextPass, SamePass };

    explicit ActionList(ENewcomers newcomers) : _newcomers(newcomers) {}

    int Register(Action<> action);
    void UnRegister(const Action<>& action);
    void Run();

private:
    void EndPass();
    void FillHole(std::size_t slot);

    std::vector<Action<>> _actions;
    ENewcomers _newcomers;
    bool _isRunning = false;
};

} // namespace Orvane::inline TaskDomain
