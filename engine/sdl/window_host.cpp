/*
 * Opens the window, builds the engine on SDL's devices and runs the game loop. Each round of Run
 * first empties SDL's event queue, turning events into input, a new viewport, focus changes or a
 * request to quit, and then runs one engine frame and presents it. While the window is minimised
 * or hidden, the loop just waits for events. A signal only sets a flag that PumpEvents reads, so
 * quitting takes the same path as closing the window.
 */
#include "engine/sdl/window_host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/runtime/standard_systems.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_audio_device.h"
#include "engine/sdl/sdl_typeface.h"
#include "engine/sdl/sdl_window_device.h"

namespace Orvane {
namespace {

using FrameClock = std::chrono::steady_clock;
using WindowPointer = SdlPointer<SDL_Window, SDL_DestroyWindow>;

constexpr std::chrono::nanoseconds FRAME_PERIOD{1'000'000'000 / 60};
/// How soon a minimised game notices a signal.
constexpr int IDLE_POLL_MILLISECONDS = 200;
constexpr float SHARE_OF_DISPLAY_HEIGHT = 0.9f;
constexpr int SMALLEST_WIDTH = 180;
constexpr int SMALLEST_HEIGHT = 320;
constexpr int ICON_SIZE = 128;

volatile std::sig_atomic_t wasSignalled = 0;

/// Bitmaps and atlas pages come and go. Left to itself, glibc soon keeps such blocks in its heap, where they stay
/// resident long after they are freed. It would also give each thread that allocates a heap of its own, and a large
/// sprite is rasterised on a new thread each time; the drawing threads and those workers share one instead.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    constexpr int HEAPS = 2;
    // From this size on a block gets a mapping of its own, which goes back to the system when
    // freed. A bitmap of 256x256 with 4 bytes a pixel just reaches it.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, 4 * LARGE_BLOCK_BYTES);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

/// SDL's video system and the quit signals, for as long as it lives.
class Session {
public:
    Session() {
        ReturnLargeBlocksToTheSystem();
        // The hints come before SDL_Init; this one keeps SDL from putting its own handlers on
        // signals that are taken over below.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw SdlError("Cannot open a window");
        }
        // Without a display SDL falls back on a driver that shows nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A constructor that throws gets no destructor call, so SDL is shut down by hand. A
            // driver named in the hint is accepted, even this one.
            SDL_Quit();
            throw std::runtime_error("Cannot open a window: there is no display");
        }
        SDL_DisableScreenSaver();
        // Cleared before the handlers go in, so a signal from an earlier session cannot end this
        // one and a new one is not lost.
        wasSignalled = 0;
        HandleSignals([](int) { wasSignalled = 1; });
    }

    ~Session() {
        SDL_Quit();
        HandleSignals(SIG_DFL);
    }

private:
    static void HandleSignals(void (*handler)(int)) {
        std::signal(SIGINT, handler);
        std::signal(SIGTERM, handler);
        // Closing the terminal must save too, unless the game was started to outlive it.
        if (std::signal(SIGHUP, handler) == SIG_IGN) {
            // The old handler is known only after it has been replaced, so an ignored SIGHUP is
            // put back here.
            std::signal(SIGHUP, SIG_IGN);
        }
    }
};

WindowPointer OpenWindow(const WindowSetup& setup) {
    int width = setup.width, height = setup.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect display{0, 0, 1920, 1080};
        SDL_GetDisplayUsableBounds(0, &display);
        // Works in whole sixteenths to keep exactly 9:16: a usable height of 1080 gives 972 / 16 =
        // 60, so the window is 540x960. The display's width plays no part.
        const int sixteenths = static_cast<int>(display.h * SHARE_OF_DISPLAY_HEIGHT) / 16;
        width = sixteenths * 9;
        height = sixteenths * 16;
    }
    WindowPointer window(SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw SdlError("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    return window;
}

std::optional<EKey> ToKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Checked before the repeat test, so holding Backspace keeps sending it.
    if (key == SDLK_BACKSPACE) {
        return EKey::Backspace;
    }
    // Holding Escape must not close one screen after another.
    if (event.repeat) {
        return std::nullopt;
    }
    if (key == SDLK_TAB) {
        return EKey::Tab;
    }
    if (key == SDLK_ESCAPE) {
        return EKey::Back;
    }
    return key == SDLK_RETURN || key == SDLK_KP_ENTER ? std::optional(EKey::Enter) : std::nullopt;
}

} // namespace

// Members are built in this order and destroyed in reverse. SDL must be running before the window
// opens, and the window must outlive the renderer that draws in it; SDL_Quit in the session's
// destructor comes last, also when a later member throws.
struct WindowHost::Devices {
    explicit Devices(const WindowSetup& setup) : window(OpenWindow(setup)), graphics(*window, setup.waitsForDisplay) {}

    Session session;
    WindowPointer window;
    SdlWindowDevice graphics;
    SdlTypeface typeface;
    Font font{typeface};
    SdlAudioDevice audio;
};

WindowHost::WindowHost(const EngineSetup& engine, const WindowSetup& window)
    : _devices(std::make_unique<Devices>(window)), _engine(std::make_unique<Engine>(engine)) {
    AddStandardSystems(*_engine, _devices->graphics, _devices->font, &_devices->audio);
    // SetIcon looks up the Renderer system, so the systems must be added first.
    SetIcon(window.icon);
}

WindowHost::~WindowHost() = default;

void WindowHost::Run() {
    auto lastFrame = FrameClock::now() - FRAME_PERIOD;
    auto nextFrame = FrameClock::now();
    for (PumpEvents(); !_engine->IsQuitRequested(); PumpEvents()) {
        if (!_engine->HasFocus()) {
            // A null event leaves whatever arrives in the queue for PumpEvents; the time limit
            // lets a signal be noticed.
            SDL_WaitEventTimeout(nullptr, IDLE_POLL_MILLISECONDS);
            // Keeps the time spent minimised from reaching the engine as one huge step.
            lastFrame = FrameClock::now() - FRAME_PERIOD;
            continue;
        }
        const auto now = FrameClock::now();
        RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // Vertical sync sets the pace on most displays; this holds back the faster ones, and those without it.
        nextFrame = std::max(nextFrame + FRAME_PERIOD, now);
        // After a delay of 50 ms the schedule restarts from the current frame, so lost frames are
        // not made up in a rush.
        std::this_thread::sleep_until(nextFrame);
    }
}

void WindowHost::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    if (wasSignalled) {
        _engine->Quit();
    }
}

void WindowHost::RunFrame(float realSeconds) {
    _engine->RunFrame(realSeconds, true);
    _devices->graphics.Present();
}

void WindowHost::SetIcon(const std::string& sprite) {
    if (const Sprite* icon = _engine->GetSystem<Renderer>().FindSprite(sprite)) {
        Bitmap bitmap = LoadSvg(icon->SvgSized(ICON_SIZE, ICON_SIZE));
        // SDL copies the picture, so the bitmap need not outlive this call.
        SDL_SetWindowIcon(_devices->window.get(), ViewAsSurface(bitmap).get());
    }
}

void WindowHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _engine->Quit();
    } else if (event.type != SDL_WINDOWEVENT) {
        HandleInput(event);
    } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _devices->graphics.MeasureScreen();
    } else {
        // Reads the present state instead of following each event, since hiding, minimising and
        // restoring send different ones.
        SetMinimised(SDL_GetWindowFlags(_devices->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }
}

void WindowHost::HandleInput(const SDL_Event& event) {
    Input& input = _engine->GetSystem<Input>();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PushPointerDown(_devices->graphics.WindowToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PushPointerUp(_devices->graphics.WindowToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            input.PushPointerMove(_devices->graphics.WindowToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.PushWheel(event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            input.PushText(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (const std::optional<EKey> key = ToKey(event.key)) {
                input.PushKey(*key);
            }
            break;
        default:
            break;
    }
}

void WindowHost::SetMinimised(bool isMinimised) {
    // Focus is the opposite of minimised here, so differing values mean that nothing has changed.
    if (isMinimised != _engine->HasFocus()) {
        return;
    }
    _devices->audio.SetPaused(isMinimised);
    isMinimised ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    _engine->SetFocus(!isMinimised);
}

} // namespace Orvane
