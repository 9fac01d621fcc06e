#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/delegate.h"

namespace Orvane::inline TaskDomain {

/// Timers by their action. Stopping only clears a record; slots are reclaimed after the pass, so none moves during it.
class TaskGroup {
public:
    /// Without a count the timer is endless.
    void Start(Action<> action, float interval, std::optional<std::int16_t> repeatCount);
    bool Stop(const Action<>& action);
    bool Contains(const Action<>& action) const { return _taskTable.contains(action); }
    void Update(double deltaTime);

private:
    struct IntervalTask {
        Action<> action;
        float interval = 0.0f;
        std::optional<std::int16_t> repeatCount;
        double buffer = 0.0;
    };

    void CleanUp();

    std::unordered_map<Action<>, std::size_t> _taskTable;
    std::vector<IntervalTask> _tasks;
};

} // namespace Orvane::inline TaskDomain
