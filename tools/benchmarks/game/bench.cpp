/*
 * Runs the whole game one fixed step at a time, so simulated minutes take only as long as their
 * frames need. StepFrame moves the clocks and runs a frame, Wait repeats it for a span of game
 * time, and Arrive uses both, with queued taps, to bring the game to the place to be measured.
 * PushTap works out a position from the layout at the moment of the call, so frames must pass
 * between a tap and a search for what it opens.
 */
#include "tools/benchmarks/game/bench.h"

#include <fmt/core.h>

#include "app/build_info.h"
#include "engine/input/input.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "tools/benchmarks/bare/bare_window.h"
#include "tools/playtest/tap_targets.h"

namespace Pellory {
namespace {

constexpr float FRAME_SECONDS = 1.0f / Bench::FRAMES_PER_SECOND;
constexpr double LOADING_SECONDS = 6.0;

} // namespace

// Members are built in the order the class declares them. The clocks and the disk must stay ahead
// of the host, and the host ahead of the game, because each is handed to the next. The constant
// seed keeps the starting point equal between runs.
Bench::Bench(const std::filesystem::path& dataFolder, DateTime now)
    : _dataFolder(dataFolder),
      _clock(now),
      _host({.clock = _clock,
             .steadyClock = _steadyClock,
             .files = _disk,
             .assetFolders = {FindAssetFolder()},
             .dataFolder = dataFolder,
             .seed = 1},
            {.title = "Pellory",
             .icon = "foods/donut",
             .width = BareWindow::WIDTH,
             .height = BareWindow::HEIGHT,
             .waitsForDisplay = false}),
      _game(_host.GetEngine(), {}, _dataFolder.Key()) {}

void Bench::StepFrame(bool draw) {
    // Both clocks move before the frame runs, so the frame already sees its own time. They must
    // move together, or game time and elapsed time would drift apart.
    _clock.Advance(TimeSpan::FromSeconds(FRAME_SECONDS));
    _steadyClock.Advance(FRAME_SECONDS);
    if (draw) {
        _host.PumpEvents();
        _host.RunFrame(FRAME_SECONDS);
    } else {
        // Goes straight to the engine, past the host, so window events stay unread until a drawn
        // frame.
        GetEngine().RunFrame(FRAME_SECONDS, false);
    }
}

void Bench::Wait(double seconds, bool draw) {
    // Rounds to whole frames: 0.5 seconds gives 30. Zero or a negative span runs none, which
    // MeasureDay relies on when a tour overruns.
    for (auto frames = std::llround(seconds * FRAMES_PER_SECOND); frames > 0; --frames) {
        // Virtual time outruns real time. Without this, background work would finish a varying
        // number of frames later on each run.
        GetEngine().WaitForWorkers();
        StepFrame(draw);
    }
}

void Bench::Arrive(bool isOnFarm) {
    Wait(LOADING_SECONDS, true);
    CloseScreens();
    if (!isOnFarm) {
        return;
    }
    for (const std::string_view button : {"festivalButton", "joinButton"}) {
        // Gives the screen behind the previous tap a second to appear before the next button is
        // looked for.
        Wait(1, true);
        if (!PushTap(button)) {
            throw std::runtime_error(
                fmt::format("No {} on {}", button, Get<IScreenStack>().LastScreen()->ScreenName()));
        }
    }
    Wait(LOADING_SECONDS, true);
    CloseScreens();
    // A successful PushTap proves only that the button was there, so the place reached is checked
    // as well.
    if (Get<IGameplayService>().CurrentGameplayType() != EGamplayType::Festival) {
        throw std::runtime_error("The farm could not be reached");
    }
}

bool Bench::PushTap(std::string_view name) {
    const std::vector<TapTarget> targets = ListTargets(GetEngine());
    const TapTarget* target = FindTarget(targets, name);
    if (target) {
        Input& input = GetEngine().GetSystem<Input>();
        input.PushPointerDown(target->point);
        input.PushPointerUp(target->point);
    }
    return target != nullptr;
}

void Bench::CloseScreens() {
    auto& screens = Get<IScreenStack>();
    // Stops at one because the head-up display counts as a screen. The loop depends on CloseScreen
    // lowering the count at once.
    while (screens.OpenScreenCount() > 1) {
        screens.CloseScreen(screens.LastScreen()->ScreenName(), false);
    }
}

} // namespace Pellory
