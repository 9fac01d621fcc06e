/*
 * Drives the game frame by frame and feeds it input as a device would. Each input call queues its
 * event and then runs a frame, so the game has handled it by the time the call returns. All frames
 * pass through StepFrame, which refuses to go on after a quit, starts the dish count and times the
 * work.
 */
#include "tools/playtest/playtest_session.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"

namespace Pellory {
namespace {

// Not random, so that a run replays; not the seed alone, so that two folders are two players.
std::string ReplayableDeviceId(const PlaytestSetup& setup) {
    // The path is made absolute and normal first, so that different spellings of one folder give
    // the same player.
    Random random(setup.seed ^ StableHash(std::filesystem::absolute(setup.dataFolder).lexically_normal().string()));
    // Drawn in a statement of its own: the order in which function arguments are evaluated is not
    // fixed, and two draws in one call could swap the halves.
    const std::uint64_t high = random.Next();
    return fmt::format("{:016x}{:016x}", high, random.Next());
}

// When the work throws, no time is added.
template <class Work>
void Measure(DurationStats& stats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    stats.Add(std::chrono::steady_clock::now() - start);
}

void RequireRunning(const Engine& engine) {
    if (engine.IsQuitRequested()) {
        throw std::runtime_error(engine.ExitStatus() == 0 ? "the game has quit" : "the game has stopped; see the log");
    }
}

} // namespace

// Members are built in the order of their declaration, which matters here. The error count is read
// first, so errors during startup belong to this run; the host needs the folder, and the game
// needs the host's engine. Destruction goes the other way, the game first.
PlaytestSession::PlaytestSession(const PlaytestSetup& setup)
    : _errorsBefore(Log::ErrorCount()),
      _dataFolder(setup.dataFolder, ReplayableDeviceId(setup)),
      _host({.assetFolders = setup.assetFolders,
             .dataFolder = _dataFolder.Path(),
             .seed = setup.seed,
             .now = setup.now,
             .width = setup.size.width,
             .height = setup.size.height,
             .files = setup.files}),
      _game(_host.GetEngine(), setup.settings, _dataFolder.Key()) {}

void PlaytestSession::StepFrame(bool draw) {
    RequireRunning(GetEngine());
    // Subscribes once, before the first frame that finds the game started, so dishes sold in that
    // frame are counted.
    if (!_isCountingDishes && _game.IsStarted()) {
        ListenToEvent<EEventType::OnSellFood>(Get<IEvent>(), {this, &PlaytestSession::CountDish});
        _isCountingDishes = true;
    }
    Measure(_stats.update, [this] { _host.StepFrame(); });
    if (draw) {
        Measure(_stats.draw, [this] { _host.Redraw(); });
    }
}

void PlaytestSession::Wait(double seconds, bool draw) {
    // Rounds to whole frames: at 30 a second, 0.5 seconds is 15 frames and 0.01 is none. A
    // negative time also runs none.
    for (auto frames = std::llround(seconds * WindowlessHost::FRAMES_PER_SECOND); frames > 0; --frames) {
        StepFrame(draw);
    }
}

// The point is kept because Release takes none and lifts the pointer where it last was.
void PlaytestSession::Press(Vector2 point) {
    _pointer = point;
    _host.GetInput().PushPointerDown(point);
    StepFrame();
}

void PlaytestSession::Move(Vector2 point) {
    _pointer = point;
    _host.GetInput().PushPointerMove(point);
    StepFrame();
}

void PlaytestSession::Release() {
    _host.GetInput().PushPointerUp(_pointer);
    StepFrame();
}

void PlaytestSession::Back() {
    _host.GetInput().PushKey(EKey::Back);
    StepFrame();
}

// Text and Enter are queued in this order for the same frame.
void PlaytestSession::Type(std::string_view text) {
    _host.GetInput().PushText(text);
    _host.GetInput().PushKey(EKey::Enter);
    StepFrame();
}

void PlaytestSession::Tap(Vector2 point) {
    Press(point);
    Release();
}

// The log's count is shared by the whole process, so the count from before this run is taken off.
int PlaytestSession::ErrorCount() const {
    return Log::ErrorCount() - _errorsBefore;
}

} // namespace Pellory
