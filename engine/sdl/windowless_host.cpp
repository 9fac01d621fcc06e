/*
 * Drives an engine from calls instead of a display. Each step moves two virtual clocks by one
 * frame and then has the engine run that frame, drawing only on request. The input calls push an
 * event first and then step, so the frame they run is the one that receives it. Redraw, Capture
 * and Shot draw without stepping and leave both clocks where they are.
 */
#include "engine/sdl/windowless_host.h"

#include <cmath>

#include <SDL_image.h>

#include "engine/base/file_system.h"
#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/runtime/standard_systems.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_surface_device.h"
#include "engine/sdl/sdl_typeface.h"

namespace Orvane {

struct WindowlessHost::Devices {
    Devices(int width, int height) : graphics(width, height) {}

    DiskFileSystem disk;
    SdlSurfaceDevice graphics;
    SdlTypeface typeface;
    // Built from the typeface, which therefore has to stay declared above it.
    Font font{typeface};
};

// The clocks and devices are declared before the engine, so they exist when it is built and are
// destroyed after it.
WindowlessHost::WindowlessHost(const WindowlessSetup& setup)
    : _clock(setup.now),
      _devices(std::make_unique<Devices>(setup.width, setup.height)),
      _engine(std::make_unique<Engine>(EngineSetup{.clock = _clock,
                                                   .steadyClock = _steadyClock,
                                                   .files = setup.files ? *setup.files : _devices->disk,
                                                   .assetFolders = setup.assetFolders,
                                                   .dataFolder = setup.dataFolder,
                                                   .seed = setup.seed,
                                                   .waitsForWorkers = true})) {
    AddStandardSystems(*_engine, _devices->graphics, _devices->font, nullptr);
}

// Defaulted here because unique_ptr needs the complete Devices and Engine types to delete them.
WindowlessHost::~WindowlessHost() = default;

Input& WindowlessHost::GetInput() const {
    return _engine->GetSystem<Input>();
}

void WindowlessHost::StepFrame(bool draw) {
    // A frame is no whole number of ticks; spreading the remainder makes sixty of them exactly a second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::TICKS_PER_SECOND / FRAMES_PER_SECOND; };
    // Both ends are rounded down from the frame number, so errors do not add up: were a second 100
    // ticks, the first three frames would last 1, 2 and 2 ticks.
    const std::int64_t frame = _engine->Time().frame;
    const TimeSpan length(ticksAt(frame + 1) - ticksAt(frame));
    // Both clocks move before the engine runs, so the frame already sees its new time.
    _clock.Advance(length);
    _steadyClock.Advance(length.TotalSeconds());
    _engine->RunFrame(1.0f / FRAMES_PER_SECOND, draw);
    if (draw) {
        _devices->graphics.Finish();
    }
}

void WindowlessHost::Step(double seconds, bool draw) {
    // 0.02 seconds is 1.2 frames and runs one; 0.008 is 0.48 and runs none, as does a negative
    // time.
    for (auto frames = std::llround(seconds * FRAMES_PER_SECOND); frames > 0; --frames) {
        StepFrame(draw);
    }
}

void WindowlessHost::Press(Vector2 point) {
    // Kept for Release, which takes no point of its own.
    _pointer = point;
    GetInput().PushPointerDown(point);
    StepFrame();
}

void WindowlessHost::Move(Vector2 point) {
    _pointer = point;
    GetInput().PushPointerMove(point);
    StepFrame();
}

void WindowlessHost::Release() {
    GetInput().PushPointerUp(_pointer);
    StepFrame();
}

void WindowlessHost::Back() {
    GetInput().PushKey(EKey::Back);
    StepFrame();
}

void WindowlessHost::Tap(Vector2 point) {
    Press(point);
    Release();
}

void WindowlessHost::Away(TimeSpan span) {
    // No frame runs in here: the engine finds both clocks moved when focus returns.
    _engine->SetFocus(false);
    _steadyClock.Advance(span.TotalSeconds());
    _clock.Advance(span);
    _engine->SetFocus(true);
}

void WindowlessHost::SetDeviceClock(TimeSpan change) {
    _engine->SetFocus(false);
    // The steady clock stays put, unlike in Away, so the two clocks disagree by `change`
    // afterwards.
    _clock.Advance(change);
    _engine->SetFocus(true);
}

void WindowlessHost::Redraw() {
    _engine->Draw();
    _devices->graphics.Finish();
}

Bitmap WindowlessHost::Capture() {
    _engine->Draw();
    return ToBitmap(&_devices->graphics.Finish());
}

void WindowlessHost::Shot(const std::filesystem::path& file) {
    _engine->Draw();
    // A missing folder fails here too, as SDL_image does not create one.
    if (IMG_SavePNG(&_devices->graphics.Finish(), file.c_str()) != 0) {
        throw SdlError("Cannot write " + file.string());
    }
}

int WindowlessHost::DrawnCount() const {
    return _engine->GetSystem<Renderer>().DrawnCount();
}

} // namespace Orvane
