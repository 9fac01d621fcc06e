#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace Orvane {

class Engine;
struct EngineSetup;

struct WindowSetup {
    std::string title;
    /// A sprite among the assets, or empty.
    std::string icon;
    /// 0 picks a portrait size that suits the display.
    int width = 0;
    int height = 0;
    /// Off for timing frames.
    bool waitsForDisplay = true;
};

/// Runs an engine in a resizable portrait window, with the mouse, the keyboard and the sound card.
class WindowHost {
public:
    /// Throws when there is no display.
    WindowHost(const EngineSetup& engine, const WindowSetup& window);
    ~WindowHost();

    Engine& GetEngine() const { return *_engine; }

    /// Runs frames until the engine is asked to quit: by the game, by closing the window, or by a signal.
    /// Being minimised is losing focus, and no frames run meanwhile. Announcing the quit is left to the caller.
    void Run();

    /// Handles what the window has to say. For callers that run their own loop.
    void PumpEvents();
    /// Runs, draws and shows one frame.
    void RunFrame(float realSeconds);

private:
    struct Devices;

    void SetIcon(const std::string& sprite);
    void Handle(const SDL_Event& event);
    void HandleInput(const SDL_Event& event);
    void SetMinimised(bool isMinimised);

    std::unique_ptr<Devices> _devices;
    std::unique_ptr<Engine> _engine;
};

} // namespace Orvane
