/*
 * Owns the scene, the systems and the queues, and drives them one frame at a time. RunFrame
 * settles the time values first, because the later steps read them, then alternates system hooks
 * with behaviour passes, queued calls and routines, and frees doomed objects near the end.
 * Callbacks run guarded, so a throw costs one callback and not the frame. Behaviours change the
 * update lists while a pass is walking them, and RunPhase is written to allow for that.
 */
#include "engine/scene/engine.h"

#include "engine/assets/assets.h"
#include "engine/base/preferences.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/call_queue.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/template_builder.h"

namespace Orvane {

Engine::Engine(const EngineSetup& setup)
    : _clock(setup.clock),
      _steadyClock(setup.steadyClock),
      _files(setup.files),
      _dataFolder(setup.dataFolder),
      _random(setup.seed),
      _assets(std::make_unique<Orvane::Assets>(setup.assetFolders)),
      _preferences(std::make_unique<Orvane::Preferences>(
          _files, _dataFolder.empty() ? std::filesystem::path() : _dataFolder / "preferences.json")),
      _registry(std::make_unique<BehaviourRegistry>()),
      _routines(std::make_unique<RoutineScheduler>(_time)),
      _calls(std::make_unique<CallQueue>(_time, setup.waitsForWorkers)),
      _root(new SceneObject(*this, "Root")) {
    _root->RefreshActivity();
}

Engine::~Engine() {
    Shutdown();
    while (!_systems.empty()) {
        // Systems go in the reverse order of adding, and each leaves the list before it is freed,
        // so a search made from its destructor cannot find it.
        const std::unique_ptr<EngineSystem> last = std::move(_systems.back());
        _systems.pop_back();
    }
}

void Engine::RunFrame(float realSeconds, bool draw) {
    _frameSteadyNow = ReadSteadyClock();
    ++_time.frame;
    // A stall of 2 seconds counts as a third of a second, and a negative step as none. At a scale
    // of 0.5 that stall moves scaled time by a sixth.
    _time.unscaledDelta = std::clamp(realSeconds, 0.0f, FrameTime::MAX_DELTA);
    _time.delta = _time.unscaledDelta * _time.scale;
    _time.unscaledElapsed += _time.unscaledDelta;
    _time.elapsed += _time.delta;

    RunSystems(&EngineSystem::BeginFrame);
    // The remainder carries over: a delta of 0.05 from an empty backlog gives two steps of 0.02
    // and leaves about 0.01. At a scale of zero no step is added.
    for (_fixedBacklog += _time.delta; _fixedBacklog >= FrameTime::FIXED_STEP; _fixedBacklog -= FrameTime::FIXED_STEP) {
        RunPhase(EUpdatePhase::Fixed, &Behaviour::FixedUpdate);
    }
    RunPhase(EUpdatePhase::Frame, &Behaviour::Update);
    _calls->RunDue();
    _routines->RunFrame();
    RunSystems(&EngineSystem::Update);
    RunPhase(EUpdatePhase::Late, &Behaviour::LateUpdate);
    RunSystems(&EngineSystem::LateUpdate);
    if (draw) {
        Draw();
    }
    _routines->RunEndOfFrame();
    RunSystems(&EngineSystem::EndFrame);
    DestroyDoomed();
    // From here until the next frame SteadyNow reads the clock itself.
    _frameSteadyNow.reset();
}

TimeSpan Engine::ReadSteadyClock() const {
    return TimeSpan::FromSeconds(_steadyClock.Seconds());
}

void Engine::Draw() {
    RunSystems(&EngineSystem::Draw);
}

void Engine::RunPhase(EUpdatePhase phase, void (Behaviour::*callback)()) {
    std::vector<Behaviour*>& list = _updateLists[static_cast<std::size_t>(phase)];
    // Indexed, because a callback may append to the list and move its storage. The count is taken
    // first, so newcomers wait for the next pass; those who leave turn to null and are erased
    // after the loop.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Behaviour* behaviour = list[i]) {
            Guarded([&] { (behaviour->*callback)(); });
        }
    }
    std::erase(list, nullptr);
}

void Engine::RunSystems(void (EngineSystem::*hook)()) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Guarded([&] { (*_systems[i].*hook)(); });
    }
}

void Engine::DestroyDoomed() {
    // OnDestroy may doom more objects.
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        if (SceneObject* object = _doomedObjects[i].Get()) {
            Guarded([object] { object->Retire(); });
            // Ended routines and doomed behaviours are freed before the object is detached, while
            // their locals and destructors can still find it in the tree.
            _routines->Sweep();
            _doomedBehaviours.clear();
            object->Detach();
        }
    }
    _doomedObjects.clear();
    // Runs in every frame, doomed objects or not, and so also frees the routines that simply
    // ended.
    _routines->Sweep();
    _doomedBehaviours.clear();
}

void Engine::Shutdown() {
    _calls->Clear();
    // Repeated until the root is empty, since an OnDestroy may create new objects.
    while (_root->ChildCount() > 0) {
        // All fall silent before any is freed: their OnDisable and OnDestroy may still talk to each other.
        for (int i = _root->ChildCount(); i-- > 0;) {
            Guarded([&] { _root->Child(std::min(i, _root->ChildCount() - 1)).Retire(); });
        }
        for (const std::unique_ptr<SceneObject>& child : _root->Children()) {
            _doomedObjects.emplace_back(child.get());
        }
        std::ranges::reverse(_doomedObjects);
        DestroyDoomed();
    }
    // The callbacks above may have queued more calls or started workers.
    _calls->Clear();
}

SceneObject& Engine::CreateObject(std::string_view name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : *_root).CreateChild(name);
    object.RefreshActivity();
    object.Parent()->NotifyChildrenChanged();
    return object;
}

SceneObject& Engine::Instantiate(std::string_view templateName, SceneObject* parent) {
    return TemplateBuilder::Build(_assets->Template(templateName), parent ? *parent : *_root);
}

void Engine::Post(Action<> action) {
    _calls->After(0.0f, std::move(action));
}

Task<> Engine::Delay(float seconds) {
    const TaskSource<> source;
    // The action holds its own copy of the source, and RunDue completes the task when the delay is
    // over.
    _calls->After(seconds, {this, [source] { source.SetResult(); }});
    return source.GetTask();
}

void Engine::StartWorker(std::function<void()> work, std::function<void()> onDone) {
    _calls->AfterWork(std::move(work), {this, std::move(onDone)});
}

void Engine::WaitForWorkers() {
    _calls->WaitForWorkers();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Guarded([&] { FocusChanged(hasFocus); });
    }
}

void Engine::Quit(int exitStatus) {
    // Quit(2) followed by Quit(0) leaves 2.
    _exitStatus = _exitStatus.value_or(exitStatus);
}

void Engine::AnnounceQuit() {
    // Raised before saving, so preferences that a listener changes are still written, and a
    // listener that throws does not prevent the save.
    Guarded(Quitting);
    _preferences->Save();
}

} // namespace Orvane
