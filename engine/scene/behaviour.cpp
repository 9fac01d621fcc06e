/*
 * Decides whether a behaviour runs and keeps the engine's update lists in step with that. Wake and
 * Retire bracket its life, and both go through RefreshEnabled, which compares the wanted state
 * with _isRunning and calls OnEnable or OnDisable on a change. Phases asked for through
 * SetUpdating are remembered while the behaviour is stopped and take effect once it runs.
 */
#include "engine/scene/behaviour.h"

#include <cxxabi.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/routine_scheduler.h"

namespace Orvane {
namespace {

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter; on failure it gives null and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

unsigned Bit(EUpdatePhase phase) {
    return 1u << static_cast<unsigned>(phase);
}

} // namespace

float Behaviour::DeltaTime() const {
    return GetEngine().Time().delta;
}

void Behaviour::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshEnabled();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        return {};
    }
    // Set before Start, which runs the first step at once: that step may already call
    // StopAllRoutines, which does nothing without the flag.
    _hasRoutines = true;
    return GetEngine()._routines->Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) {
    GetEngine()._routines->Stop(routine);
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        GetEngine()._routines->StopAll(*this);
    }
}

void Behaviour::SetUpdating(bool isUpdating, EUpdatePhase phase) {
    _wantedPhases = isUpdating ? _wantedPhases | Bit(phase) : _wantedPhases & ~Bit(phase);
    RefreshUpdateLists();
}

void Behaviour::FailMissingPart(std::string_view path, const std::type_info& type) const {
    throw DataError(fmt::format("\"{}\" has no part \"{}\" with a {}", _object->Name(), path, ReadableName(type)));
}

void Behaviour::Wake() {
    _isAwake = true;
    Awake();
    RefreshEnabled();
}

void Behaviour::Retire() {
    if (_isAwake) {
        SetEnabled(false);
        _isAwake = false;
        OnDestroy();
        // Disabling does not stop routines on an active object, and OnDestroy may start more, so
        // they are stopped last.
        StopAllRoutines();
    }
}

void Behaviour::RefreshEnabled() {
    if (!_object->IsActiveInHierarchy()) {
        StopAllRoutines();
    }
    const bool shouldRun = _isAwake && _isEnabled && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) {
        return;
    }
    // Recorded before the callback, so that one which calls SetEnabled again is compared with the
    // new state.
    _isRunning = shouldRun;
    RefreshUpdateLists();
    // One failing callback must not leave the rest of the tree half switched.
    try {
        shouldRun ? OnEnable() : OnDisable();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void Behaviour::RefreshUpdateLists() {
    const unsigned phases = _isRunning ? _wantedPhases : 0;
    for (const EUpdatePhase phase : {EUpdatePhase::Fixed, EUpdatePhase::Frame, EUpdatePhase::Late}) {
        // The XOR leaves the phases that changed: with Frame listed (2) and Frame and Late wanted
        // (6) it gives 4, so only Late is touched.
        if (((phases ^ _listedPhases) & Bit(phase)) == 0) {
            continue;
        }
        std::vector<Behaviour*>& list = GetEngine()._updateLists[static_cast<std::size_t>(phase)];
        if (phases & Bit(phase)) {
            list.push_back(this);
        } else {
            // The list may be in the middle of its pass; the gap is closed afterwards.
            *std::ranges::find(list, this) = nullptr;
        }
    }
    _listedPhases = phases;
}

} // namespace Orvane
