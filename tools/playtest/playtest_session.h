#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/application.h"
#include "app/data_folder.h"
#include "app/options.h"
#include "engine/sdl/windowless_host.h"
#include "game/data/common/e_food_type.h"
#include "tools/playtest/frame_stats.h"

namespace Pellory {

struct PlaytestSetup {
    std::filesystem::path dataFolder;
    /// Files in later folders replace those in earlier ones.
    std::vector<std::filesystem::path> assetFolders;
    GameSettings settings;
    std::uint64_t seed = 1;
    DateTime now = *DateTime::FromCalendar(2027, 1, 4, 12);
    ScreenSize size{540, 960};
    /// The real disk when null.
    IFileSystem* files = nullptr;
};

/// One run of the whole game without a window, from its first frame until it is destroyed, which is a normal quit.
/// It acts only as a player or a device can. Points are window pixels.
class PlaytestSession final : public Trackable {
public:
    explicit PlaytestSession(const PlaytestSetup& setup);

    /// Throws once the game has quit, as does everything else that runs frames.
    void StepFrame(bool draw = false);
    void Wait(double seconds, bool draw = false);

    // One frame each.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    void Back();
    /// The text, then Enter.
    void Type(std::string_view text);
    /// Two frames.
    void Tap(Vector2 point);

    Engine& GetEngine() const { return _host.GetEngine(); }
    WindowlessHost& Host() { return _host; }
    Application& Game() { return _game; }
    /// For reading. Most services cannot be asked anything before the game has started.
    template <class T>
    T& Get() {
        return _game.Services().GetRequiredService<T>();
    }

    int DishCount() const { return _dishCount; }
    int ErrorCount() const;
    /// Since the last call.
    FrameStats TakeStats() { return std::exchange(_stats, {}); }

private:
    void CountDish(EFoodType) { ++_dishCount; }

    int _errorsBefore;
    DataFolder _dataFolder;
    WindowlessHost _host;
    Application _game;
    FrameStats _stats;
    Vector2 _pointer{0.0f};
    int _dishCount = 0;
    bool _isCountingDishes = false;
};

} // namespace Pellory
