#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/base/steady_clock.h"
#include "engine/base/task.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/frame_time.h"

namespace Orvane {

class Assets;
class BehaviourRegistry;
class CallQueue;
class IFileSystem;
class Preferences;
class RoutineScheduler;

/// What the engine is handed. The clocks and the file system must outlive it.
struct EngineSetup {
    IClock& clock;
    /// Real time gone by, which the frames only read: they count a long stall as a short one.
    const ISteadyClock& steadyClock;
    IFileSystem& files;
    std::vector<std::filesystem::path> assetFolders;
    /// Where saves and preferences go; with none, preferences are not kept.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// On a virtual clock, work given to a worker is over by the next frame, so that runs replay.
    bool waitsForWorkers = false;
};

/// The frame loop and the scene it runs. Everything here belongs to the main thread.
class Engine final : public Trackable {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Input, fixed steps, update, next-frame calls and routines, late update, draw, end of frame, destruction.
    /// Whatever a step throws is logged, and the frame goes on.
    void RunFrame(float realSeconds, bool draw);
    /// Draws the scene as it is, without moving time.
    void Draw();
    /// Waits for the workers, then destroys the scene and all that is pending. Call it before destroying what
    /// behaviours point at.
    void Shutdown();

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.scale = scale; }
    IClock& Clock() const { return _clock; }
    /// Real time gone by on the steady clock, since an origin of its own. Within a frame it is the time that the frame
    /// began, read once, so that every reader sees one time and reading it costs nothing; between frames it is read
    /// afresh.
    TimeSpan SteadyNow() const { return _frameSteadyNow ? *_frameSteadyNow : ReadSteadyClock(); }
    Random& Rng() { return _random; }
    IFileSystem& Files() const { return _files; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    Orvane::Assets& Assets() const { return *_assets; }
    Orvane::Preferences& Preferences() const { return *_preferences; }
    BehaviourRegistry& Behaviours() const { return *_registry; }

    SceneObject& Root() const { return *_root; }
    /// The parent defaults to the root.
    SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
    /// Throws DataError for a template that is missing or wrong.
    SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
    int ObjectCount() const { return _objectCount; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        return static_cast<T&>(*_systems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// A search: keep the result rather than asking every frame.
    template <class T>
    T* FindSystem() const {
        for (const std::unique_ptr<EngineSystem>& system : _systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetSystem() const {
        T* system = FindSystem<T>();
        if (!system) {
            throw std::logic_error(std::string("Missing engine system ") + typeid(T).name());
        }
        return *system;
    }

    /// Calls `action` in the next frame.
    void Post(Action<> action);
    /// Completes on a later frame, after that much unscaled time.
    Task<> Delay(float seconds);

    /// Runs `work` on another thread, where it must touch nothing of the game. The result, or what it threw, arrives on
    /// a later frame. Keep the task in a variable and await that: g++ 12 destroys a lambda's captures twice when it is
    /// written inside the co_await.
    template <class Work, class T = std::invoke_result_t<Work>>
    Task<T> RunOnWorker(Work work) {
        const TaskSource<T> source;
        const auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
        StartWorker([job] { (*job)(); },
                    [job, source] {
                        try {
                            if constexpr (std::is_void_v<T>) {
                                job->get_future().get();
                                source.SetResult();
                            } else {
                                source.SetResult(job->get_future().get());
                            }
                        } catch (...) {
                            source.SetError(std::current_exception());
                        }
                    });
        return source.GetTask();
    }

    /// Blocks until no worker runs. Their results still arrive with the next frame.
    void WaitForWorkers();

    bool IsNetworkReachable() const { return _isNetworkReachable; }
    void SetNetworkReachable(bool isReachable) { _isNetworkReachable = isReachable; }

    bool HasFocus() const { return _hasFocus; }
    /// For the host, which runs no frames without focus.
    void SetFocus(bool hasFocus);
    Signal<bool> FocusChanged;

    /// Asks the host to stop. The first status stands.
    void Quit(int exitStatus = 0);
    bool IsQuitRequested() const { return _exitStatus.has_value(); }
    int ExitStatus() const { return _exitStatus.value_or(0); }
    /// For the host, after the last frame: raises Quitting.
    void AnnounceQuit();
    Signal<> Quitting;

private:
    friend class Behaviour;
    friend class SceneObject;

    void StartWorker(std::function<void()> work, std::function<void()> onDone);
    void RunPhase(EUpdatePhase phase, void (Behaviour::*callback)());
    void RunSystems(void (EngineSystem::*hook)());
    void DestroyDoomed();
    TimeSpan ReadSteadyClock() const;

    IClock& _clock;
    const ISteadyClock& _steadyClock;
    IFileSystem& _files;
    std::filesystem::path _dataFolder;
    Random _random;
    FrameTime _time;
    std::optional<TimeSpan> _frameSteadyNow;
    float _fixedBacklog = 0.0f;
    std::unique_ptr<Orvane::Assets> _assets;
    std::unique_ptr<Orvane::Preferences> _preferences;
    std::unique_ptr<BehaviourRegistry> _registry;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<CallQueue> _calls;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::array<std::vector<Behaviour*>, 3> _updateLists;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<std::unique_ptr<Behaviour>> _doomedBehaviours;
    int _objectCount = 0;
    std::unique_ptr<SceneObject> _root;
    std::optional<int> _exitStatus;
    bool _isNetworkReachable = true;
    bool _hasFocus = true;
};

} // namespace Orvane
