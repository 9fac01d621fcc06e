#pragma once

#include <memory>
#include <vector>

#include "engine/base/routine.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine_handle.h"

namespace Orvane {

class Behaviour;

/// Resumes started routines when their waits are over, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : _time(time) {}

    RoutineHandle Start(const Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);

    void RunFrame();
    void RunEndOfFrame();
    /// Frees what has ended. A stopped routine may be the one running, so Stop cannot do it.
    void Sweep();

private:
    struct Entry {
        RoutineHandle handle;
        const Behaviour* owner;
        Routine routine;
        RoutineWait* wait = nullptr;
        std::int64_t waitingSince = 0;
        double wakeTime = 0.0;
        bool isOver = false;
    };

    bool IsDue(const Entry& entry) const;
    void Step(Entry& entry);

    const FrameTime& _time;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
};

} // namespace Orvane
