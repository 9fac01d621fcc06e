/*
 * Adds the frame time to each timer's buffer and fires its action once the interval is reached.
 * The table maps an action to its slot in the vector, so a record that moves must have its entry
 * changed too.
 */
#include "framework/core/task/task_group.h"

namespace Orvane::inline TaskDomain {

void TaskGroup::Start(Action<> action, float interval, std::optional<std::int16_t> repeatCount) {
    if (action && _taskTable.try_emplace(action, _tasks.size()).second) {
        _tasks.push_back({std::move(action), interval, repeatCount});
    }
}

bool TaskGroup::Stop(const Action<>& action) {
    const auto found = _taskTable.find(action);
    if (found == _taskTable.end()) {
        return false;
    }
    _tasks[found->second].action = nullptr;
    _taskTable.erase(found);
    return true;
}

void TaskGroup::Update(double deltaTime) {
    for (std::size_t slot = 0; slot < _tasks.size(); ++slot) {
        IntervalTask& task = _tasks[slot];
        // A used-up timer keeps its table entry, which is why Start ignores its action until Stop.
        if (task.repeatCount && *task.repeatCount <= 0) {
            continue;
        }
        task.buffer += deltaTime;
        // One firing a pass, with the rest kept: an interval of 1 and a step of 2.5 leave 1.5, so
        // the next pass fires again.
        if (task.buffer >= task.interval) {
            // The record is settled first: the action may start a timer and so move it.
            task.buffer -= task.interval;
            if (task.repeatCount) {
                --*task.repeatCount;
            }
            task.action();
        }
    }
    CleanUp();
}

void TaskGroup::CleanUp() {
    // Going backwards, the last record has already been checked when it fills a hole.
    for (std::size_t slot = _tasks.size(); slot-- > 0;) {
        if (_tasks[slot].action) {
            continue;
        }
        // Still in the table if its owner died without stopping it.
        _taskTable.erase(_tasks[slot].action);
        if (slot + 1 < _tasks.size()) {
            _tasks[slot] = std::move(_tasks.back());
            _taskTable[_tasks[slot].action] = slot;
        }
        _tasks.pop_back();
    }
}

} // namespace Orvane::inline TaskDomain
