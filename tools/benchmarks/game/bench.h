#pragma once

#include <atomic>
#include <filesystem>
#include <string_view>

#include "app/application.h"
#include "app/data_folder.h"
#include "engine/base/file_system.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window_host.h"

namespace Pellory {

/// The whole game in a real window, on a virtual clock. Frames follow one another as fast as they can.
class Bench {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    Bench(const std::filesystem::path& dataFolder, DateTime now);

    void StepFrame(bool draw);
    void Wait(double seconds, bool draw);
    /// From the splash to the restaurant, or on to the festival's farm, with no screen open over it.
    void Arrive(bool isOnFarm);

    /// The tap arrives with the next frame. False when the target is out of reach.
    bool PushTap(std::string_view target);
    /// All but the head-up display.
    void CloseScreens();

    Engine& GetEngine() const { return _host.GetEngine(); }
    WindowHost& Host() { return _host; }
    template <class T>
    T& Get() {
        return _game.Services().GetRequiredService<T>();
    }
    int WriteCount() const { return _disk.writeCount; }

private:
    struct CountingDisk final : DiskFileSystem {
        std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) override {
            ++writeCount;
            return DiskFileSystem::Create(path);
        }

        std::atomic<int> writeCount = 0;
    };

    DataFolder _dataFolder;
    VirtualClock _clock;
    VirtualSteadyClock _steadyClock;
    CountingDisk _disk;
    WindowHost _host;
    Application _game;
};

} // namespace Pellory
