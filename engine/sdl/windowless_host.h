#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/steady_clock.h"
#include "engine/graphics/bitmap.h"

namespace Orvane {

class Engine;
class IFileSystem;
class Input;

struct WindowlessSetup {
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// Where the virtual clock starts.
    DateTime now = *DateTime::FromCalendar(2027, 1, 4, 12);
    int width = 540;
    int height = 960;
    /// The real disk when null.
    IFileSystem* files = nullptr;
};

/// Runs an engine without a display or a sound card. The caller steps its frames, on a virtual clock.
class WindowlessHost {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit WindowlessHost(const WindowlessSetup& setup);
    ~WindowlessHost();

    Engine& GetEngine() const { return *_engine; }
    VirtualClock& Clock() { return _clock; }
    /// Moves with the frames, and with the time spent away.
    VirtualSteadyClock& SteadyClock() { return _steadyClock; }
    /// What is pushed into it arrives with the next frame.
    Input& GetInput() const;

    void StepFrame(bool draw = false);
    /// That many seconds, to the nearest frame.
    void Step(double seconds, bool draw = false);

    // Each of these takes one frame. Points are pixels from the top left corner.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    void Back();
    /// A press, then a release.
    void Tap(Vector2 point);

    /// Loses focus, lets the time pass (or sets the device clock back, for a negative span) and regains focus.
    void Away(TimeSpan span);
    /// Loses focus, sets the device clock by `change` and regains focus, in no time: the player setting the clock.
    void SetDeviceClock(TimeSpan change);

    /// Draws the scene as it is, without moving time.
    void Redraw();
    /// The same, into a picture.
    Bitmap Capture();
    /// The same, into a PNG file; throws when it cannot be written.
    void Shot(const std::filesystem::path& file);
    /// Sprites, rectangles and texts in the last drawn frame.
    int DrawnCount() const;

private:
    struct Devices;

    VirtualClock _clock;
    VirtualSteadyClock _steadyClock;
    std::unique_ptr<Devices> _devices;
    std::unique_ptr<Engine> _engine;
    Vector2 _pointer{0};
};

} // namespace Orvane
