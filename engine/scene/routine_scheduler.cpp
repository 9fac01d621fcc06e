/*
 * Steps coroutines from one wait to the next on behalf of their owners. Start runs a routine to
 * its first wait at once; RunFrame and RunEndOfFrame later resume those whose wait is over. Ending
 * or stopping a routine just marks its entry, and Sweep frees it, so indices stay valid during a
 * pass. Entries are allocated one by one, which keeps a reference good when a step starts more
 * routines and the list grows.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/base/log.h"

namespace Orvane {

using EKind = RoutineWait::EKind;

RoutineHandle RoutineScheduler::Start(const Behaviour& owner, Routine routine) {
    // Counting up before use makes the first id 1, as 0 is the empty handle.
    Entry& entry = *_entries.emplace_back(new Entry{{++_lastId}, &owner, std::move(routine)});
    Step(entry);
    return entry.handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (const std::unique_ptr<Entry>& entry : _entries) {
        // Marked and not freed, because a routine may stop itself while its own coroutine is
        // running.
        entry->isOver |= entry->handle == handle;
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (const std::unique_ptr<Entry>& entry : _entries) {
        entry->isOver |= entry->owner == &owner;
    }
}

void RoutineScheduler::RunFrame() {
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = *_entries[i];
        try {
            // A routine that began waiting in this frame, for instance from an Update, is left
            // until the next. isOver is tested first, since an ended routine may have no wait to
            // look at.
            if (!entry.isOver && entry.waitingSince < _time.frame && IsDue(entry)) {
                Step(entry);
            }
        } catch (...) {
            entry.isOver = true;
            Log::Exception(std::current_exception());
        }
    }
}

void RoutineScheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        // There is no test of waitingSince here: a routine that began this wait earlier in the
        // frame resumes in the same frame. If it waits for the end of frame again, that is the
        // next frame's.
        if (Entry& entry = *_entries[i]; !entry.isOver && entry.wait->kind == EKind::EndOfFrame) {
            Step(entry);
        }
    }
}

void RoutineScheduler::Sweep() {
    for (std::size_t i = 0; i < _entries.size();) {
        if (_entries[i]->isOver) {
            // Its locals may start or stop routines as they go, so it leaves the list first.
            const std::unique_ptr<Entry> ended = std::move(_entries[i]);
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    switch (entry.wait->kind) {
        case EKind::Frame:
            return true;
        case EKind::Seconds:
            return _time.elapsed >= entry.wakeTime;
        case EKind::RealSeconds:
            return _time.unscaledElapsed >= entry.wakeTime;
        case EKind::Condition:
            // If the condition throws, RunFrame logs it and ends the routine.
            return entry.wait->condition();
        case EKind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Step(Entry& entry) {
    try {
        entry.wait = entry.routine.Resume();
    } catch (...) {
        entry.wait = nullptr;
        Log::Exception(std::current_exception());
    }
    if (!entry.wait) {
        entry.isOver = true;
        return;
    }
    entry.waitingSince = _time.frame;
    // A wait of 2 scaled seconds begun at 10 wakes at 12, which takes 4 unscaled seconds at a
    // scale of 0.5. Kinds without a time never read this value.
    entry.wakeTime = entry.wait->seconds + (entry.wait->kind == EKind::Seconds ? _time.elapsed : _time.unscaledElapsed);
}

} // namespace Orvane
