#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/event/event_system.h"
#include "framework/core/injection/service_collection.h"
#include "framework/core/pool/behavior_initializers.h"
#include "framework/core/pool/pool_system.h"
#include "framework/core/resource/resource_system.h"
#include "framework/core/storage/file_handler.h"
#include "framework/core/storage/storage_system.h"
#include "framework/core/task/task_system.h"
#include "framework/core/time/time_system.h"
#include "framework/presentation/analytic/analytic_system.h"
#include "framework/presentation/audio/audio_system.h"
#include "framework/presentation/engagement/engagement_system.h"
#include "framework/presentation/localize/localization_system.h"
#include "framework/presentation/tutorial/tutorial_system.h"
#include "tests/support/test_engine.h"

namespace Orvane::Testing {

/// What a game would supply to the framework.
class TestHost final : public IStorageConfig,
                       public IStorageSerializationHandler,
                       public IResourceConfig,
                       public IAnalyticConfig,
                       public IAudioEventHandler,
                       public IPoolResources {
public:
    static constexpr std::string_view KEY = "0123456789abcdefghijklmn";
    static constexpr std::string_view VECTOR = "ABCDEFGHIJKLMNOP";

    using Dependencies = Needs<Engine&, IUpdateTask&>;
    TestHost(Engine& engine, IUpdateTask& updateTask) : _engine(engine), _updateTask(updateTask) {}

    int SavingInterval() const override { return 15; }
    std::string Key() const override { return std::string(KEY); }
    std::string IV() const override { return std::string(VECTOR); }
    std::string PersistStorageName() const override { return "0"; }
    std::filesystem::path StorageDataPath() const override { return _engine.DataFolder(); }
    void Deserialize(std::string_view dataString, IStorageItem& model) override { FromJson(dataString, model); }
    std::string Serialize(const IStorageItem& input) override { return ToJson(input); }
    int ShiftCount() const override { return 4; }
    bool IsPreloadBundles() const override { return false; }
    std::span<IAnalyticHandler* const> AnalyticHandlers() override { return {}; }
    void RegisterUpdate(Action<> audioUpdate) override { _updateTask.RegisterUpdateTask(std::move(audioUpdate)); }
    Task<PoolManagerConfig> LoadResourceAsync(std::string) override { co_return PoolManagerConfig(); }

private:
    Engine& _engine;
    IUpdateTask& _updateTask;
};

/// A windowless engine and a container with the framework's modules (all but screens and ads), saving to a temporary
/// folder. Override AddServices, then call Start.
class FrameworkFixture : public ::testing::Test {
protected:
    /// Called at every start, first: a module or setting that is registered here replaces the fixture's own.
    /// Behaviour types can be added here too.
    virtual void AddServices(ServiceCollection& /*services*/) {}

    /// Builds the container and enables the updates. Throws what the build threw.
    void Start() {
        setup.host.dataFolder = _data.Path();
        _engine = std::make_unique<TestEngine>(setup);
        _services = std::make_unique<ServiceCollection>();
        _services->AddSingleton<Engine>(GetEngine());
        AddServices(*_services);
        AddFramework();
        Await(_services->Build());
        Get<IUpdateTask>().EnableUpdate();
    }

    /// Quits as the game does, with a forced save.
    void Stop() {
        if (_engine) {
            setup.host.now = Clock().UtcNow();
            GetEngine().AnnounceQuit();
            _services->Shutdown();
            GetEngine().Shutdown();
        }
        _services.reset();
        _engine.reset();
    }

    /// Quits, lets `away` pass, and starts again on the same folder.
    void Restart(TimeSpan away = {}) {
        Stop();
        setup.host.now = setup.host.now + away;
        Start();
    }

    /// An override calls this first, while the fakes that the services point at still exist.
    void TearDown() override { Stop(); }

    template <class T>
    T& Get() const {
        return Provider().GetRequiredService<T>();
    }

    IServiceProvider& Provider() const { return _services->Provider(); }
    TestEngine& Host() const { return *_engine; }
    Engine& GetEngine() const { return _engine->GetEngine(); }
    VirtualClock& Clock() const { return _engine->Clock(); }
    const TempDir& DataDir() const { return _data; }
    std::filesystem::path StorageDir() const { return _data.Path() / "0_Storage"; }

    void Step(double seconds) const { _engine->Step(seconds); }
    /// Real time goes by, and the device clock with it, in no frame: a stall.
    void Pass(TimeSpan span) const {
        Host().SteadyClock().Advance(span.TotalSeconds());
        Clock().Advance(span);
    }
    void StepFrame() const { _engine->StepFrame(); }

    /// Steps frames until the task has its result.
    template <class T>
    T Await(const Task<T>& task) const {
        for (int frames = 0; !task.IsCompleted(); ++frames) {
            if (frames == 60 * WindowlessHost::FRAMES_PER_SECOND) {
                throw std::runtime_error("A task did not finish within a minute of game time");
            }
            StepFrame();
        }
        return task.Result();
    }

    TestEngineSetup setup;
    /// The pools are empty unless this is set, since the game's own need its behaviours.
    bool usesPoolConfig = false;

private:
    template <class I, class T, class... Loading>
    void Add(Loading... loading) {
        if (!_services->Contains<I>()) {
            _services->AddSingleton<I, T>(loading...);
        }
    }

    void AddFramework() {
        Add<IEvent, EventSystem>();
        Add<IUpdateTask, TaskSystem>();
        Add<ITaskRunner, TaskSystem>();
        Add<ITimerTask, TaskSystem>();
        Add<IAnalytic, AnalyticSystem>(&AnalyticSystem::WaitForLoading);
        Add<IPool, PoolSystem>(&PoolSystem::WaitForLoading);
        Add<IBehaviorInitializer, CompondInitializer>();
        Add<ITutorial, TutorialSystem>();
        Add<IVariableDatabase, ResourceSystem>(&ResourceSystem::WaitForLoading);
        Add<IContentDatabase, ResourceSystem>();
        Add<ISpriteDatabase, ResourceSystem>();
        Add<IStorage, StorageSystem>(&StorageSystem::WaitForLoading);
        Add<IStorageOperation, StorageSystem>();
        Add<IPersistDataHandler, FileHandler>();
        Add<IAudioLoop, AudioSystem>(&AudioSystem::WaitForLoading);
        Add<IAudioEffect, AudioSystem>();
        Add<ILocalize, LocalizationSystem>(&LocalizationSystem::WaitForLoading);
        Add<ITime, TimeSystem>();
        Add<IEngagement, EngagementSystem>(&EngagementSystem::WaitForLoading);

        Add<IStorageConfig, TestHost>();
        Add<IStorageSerializationHandler, TestHost>();
        Add<IResourceConfig, TestHost>();
        Add<IAnalyticConfig, TestHost>();
        Add<IAudioEventHandler, TestHost>();
        if (!usesPoolConfig) {
            Add<IPoolResources, TestHost>();
        }
    }

    TempDir _data;
    std::unique_ptr<TestEngine> _engine;
    std::unique_ptr<ServiceCollection> _services;
};

} // namespace Orvane::Testing
