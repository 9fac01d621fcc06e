/*
 * Each measure steps the bench through many frames and reduces what it saw to a JSON object. Most
 * first let the restaurant fill, so that growth at the start is not taken for steady cost. They
 * leave the game changed, with its clock advanced and its screens toured, and MeasureMinimised
 * ends by making it quit, so a bench serves one measure.
 */
#include "tools/benchmarks/game/measures.h"

#include <csignal>
#include <thread>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/label.h"
#include "framework/core/event/i_event.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "tools/benchmarks/bare/bare_window.h"
#include "tools/benchmarks/game/allocation_watch.h"
#include "tools/benchmarks/game/bench.h"
#include "tools/benchmarks/game/quad_recorder.h"
#include "tools/benchmarks/game/screen_tour.h"
#include "tools/benchmarks/game/stopwatch.h"
#include "tools/playtest/frame_stats.h"

namespace Pellory {
namespace {

// Counted in frames, not in seconds: 60 here, and 3,600 for the minute.
constexpr int SECOND = Bench::FRAMES_PER_SECOND;
constexpr int MINUTE = 60 * SECOND;
/// By then the dining room is full, and the pools have grown to what it needs.
constexpr double SECONDS_TO_FILL = 600.0;
// Two thirds of a second of game time, allowed to each screen for opening.
constexpr int FRAMES_TO_OPEN = 40;

// A median keeps a few slow frames from shifting the result. The count must be above zero, since
// Median reads the middle sample; with 30 samples it takes the sixteenth smallest.
template <class Frame>
double MedianOf(int count, const Stopwatch& stopwatch, Frame frame) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(stopwatch.Time(frame));
    }
    return Median(std::move(times));
}

/// Changes when an object appears or goes, and when a text does.
std::size_t Fingerprint(const SceneObject& object) {
    // Mixes in the address, so that two objects with the same text still differ. Inactive children
    // are skipped with all below them, which makes hiding count as going. Position is left out: an
    // object that merely moves leaves the hash alone.
    std::size_t hash = std::hash<const void*>()(&object);
    if (const auto* label = object.GetBehaviour<Label>()) {
        hash ^= TextHash()(label->Text());
    } else if (const auto* text = object.GetBehaviour<WorldText>()) {
        hash ^= TextHash()(text->Text());
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        hash = child->IsActiveSelf() ? hash * 31 + Fingerprint(*child) : hash;
    }
    return hash;
}

/// Grows when a line is added to a log.
std::uintmax_t StoredBytes(const Bench& bench) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bench.GetEngine().DataFolder())) {
        // The backend's journal may be gone by now.
        std::error_code error;
        // On failure the size comes back as the largest possible number, so it must be dropped and
        // not added.
        const std::uintmax_t size = entry.file_size(error);
        bytes += error ? 0 : size;
    }
    return bytes;
}

} // namespace

Json MeasureUpdate(Bench& bench, const Stopwatch& stopwatch) {
    bench.Wait(SECONDS_TO_FILL, false);
    Json means;
    for (int minute = 0; minute < 10; ++minute) {
        // Wait(60) runs 3,600 frames, so 7.2 seconds on the stopwatch become a mean of 0.002. The
        // pauses for workers before each frame fall inside the timed span.
        means.push_back(stopwatch.Time([&] { bench.Wait(60, false); }) / MINUTE);
    }
    return {{"means", means}};
}

Json MeasureAllocations(Bench& bench, const Stopwatch&) {
    bench.Wait(SECONDS_TO_FILL, false);
    // Stores the new reading and tells whether it differs from the old one, so the next call
    // compares with this frame and not with the start.
    const auto hasChanged = [](auto& last, auto now) { return std::exchange(last, now) != now; };
    std::size_t scene = Fingerprint(bench.GetEngine().Root());
    std::uintmax_t storedBytes = StoredBytes(bench);
    int writeCount = bench.WriteCount();
    int quietFrames = 0, allocatingFrames = 0, creatingFrames = 0;
    for (int frame = 0; frame < 5 * MINUTE; ++frame) {
        // Only the step itself is watched. The fingerprint and the folder walk below may allocate
        // without being counted.
        const Allocations allocations = WatchAllocations([&] { bench.StepFrame(false); });
        const bool hasSceneChanged = hasChanged(scene, Fingerprint(bench.GetEngine().Root()));
        // Kept apart from the test below, where a short circuit would leave a stale count and
        // blame a later frame for this one's save.
        const bool hasSaved = hasChanged(writeCount, bench.WriteCount());
        // Walking the folder is slow, so it happens only after a frame that allocated. Otherwise
        // the older size stays, and any growth shows at the next allocating frame.
        const bool hasLogged = allocations.made > 0 && hasChanged(storedBytes, StoredBytes(bench));
        if (hasSceneChanged || hasSaved || hasLogged) {
            continue;
        }
        // Of the 18,000 frames, each one not skipped is either creating or quiet. The allocating
        // ones are a part of the quiet ones, not a third group.
        if (allocations.kept > 0) {
            ++creatingFrames;
        } else {
            ++quietFrames;
            allocatingFrames += allocations.made > 0;
        }
    }
    return {{"quiet", quietFrames}, {"allocating", allocatingFrames}, {"creating", creatingFrames}};
}

Json MeasureDrawing(Bench& bench, const Stopwatch& stopwatch) {
    bench.Wait(SECONDS_TO_FILL, false);
    // Returns to steady drawing after the undrawn minutes, so that the first timed frames are
    // ordinary ones.
    bench.Wait(1, true);
    BareWindow bareWindow;
    Json turns;
    // Game and bare window alternate, so a slow drift in the machine's speed touches both. The
    // rectangles are recorded anew each turn, which keeps the bare loop's load close to what the
    // game has just drawn.
    for (int turn = 0; turn < 9; ++turn) {
        const double game = MedianOf(SECOND / 2, stopwatch, [&] { bench.StepFrame(true); });
        const std::vector<SDL_FRect> quads = RecordQuads(bench.GetEngine());
        const double bare = MedianOf(SECOND / 2, stopwatch, [&] { bareWindow.Draw(quads); });
        turns.push_back({{"game", game}, {"bare", bare}, {"quads", quads.size()}});
    }
    return {{"turns", turns}};
}

Json MeasureScreens(Bench& bench, const Stopwatch& stopwatch) {
    const auto drawFrame = [&] { bench.StepFrame(true); };
    const double ordinary = MedianOf(2 * SECOND, stopwatch, drawFrame);

    std::map<std::string, double> worst;
    TourScreens(bench, [&](const std::function<void()>& open) {
        // A frame that follows undrawn ones is a still picture, which takes no short cuts.
        drawFrame();
        double longest = stopwatch.Time([&] {
            open();
            drawFrame();
        });
        // Starts at one because the opening frame is already timed, which makes 40 in all.
        for (int frame = 1; frame < FRAMES_TO_OPEN; ++frame) {
            longest = std::max(longest, stopwatch.Time(drawFrame));
        }
        // The name is read after the frames, when the opened screen is on top. A new entry starts
        // at zero, and a screen reached by several routes keeps its worst frame.
        double& record = worst[std::string(bench.Get<IScreenStack>().LastScreen()->ScreenName())];
        record = std::max(record, longest);
    });

    // Saving is part of the update, so what it adds to a frame shows without drawing.
    double saving = 0.0;
    for (int frame = 0; frame < MINUTE; ++frame) {
        const int writesBefore = bench.WriteCount();
        const double time = stopwatch.Time([&] { bench.StepFrame(false); });
        // Counts only frames in which a file was created. It stays at zero if a whole minute
        // passes without one.
        saving = bench.WriteCount() != writesBefore ? std::max(saving, time) : saving;
    }
    return {{"ordinary", ordinary}, {"screens", worst}, {"saving", saving}};
}

Json MeasureDay(Bench& bench, const Stopwatch&) {
    Json hours;
    for (int hour = 0; hour < 24; ++hour) {
        for (int half = 0; half < 2; ++half) {
            // The end is fixed before the tour, so the tour's own game time is part of the half
            // hour.
            const DateTime end = bench.GetEngine().Clock().UtcNow() + TimeSpan::FromMinutes(30);
            TourScreens(bench, [&](const std::function<void()>& open) {
                open();
                bench.Wait(static_cast<double>(FRAMES_TO_OPEN) / SECOND, false);
                bench.StepFrame(true);
            });
            // Fills what the tour left over: after 12 minutes of touring, 18 more. A tour longer
            // than 30 minutes gives a negative span, and no frame runs.
            bench.Wait((end - bench.GetEngine().Clock().UtcNow()).TotalSeconds(), false);
            bench.CloseScreens();
            bench.Wait(1, false);
        }
        // Drawing drops the rasters that the tour has left behind.
        bench.StepFrame(true);
        // The sum below adds bytes in use inside the heap to those in separately mapped blocks, as
        // large allocations go to the latter. Resident memory also holds pages that were freed but
        // not returned.
        const struct mallinfo2 heap = mallinfo2();
        hours.push_back({{"objects", bench.GetEngine().ObjectCount()},
                         {"listeners", bench.Get<IEvent>().ListenerCount()},
                         {"heap_kb", (heap.uordblks + heap.hblkhd) / 1024},
                         {"resident_kb", ResidentKilobytes()}});
    }
    return {{"hours", hours}};
}

Json MeasureMinimised(Bench& bench, const Stopwatch&) {
    static constexpr int SECONDS = 10;
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    // Hiding takes effect through window events, so they are pumped until the engine has lost its
    // focus. Measuring sooner would include frames at full pace.
    while (bench.GetEngine().HasFocus()) {
        bench.Host().PumpEvents();
    }
    // The game takes this signal for a quit.
    const std::jthread alarm([] {
        std::this_thread::sleep_for(std::chrono::seconds(SECONDS));
        std::raise(SIGTERM);
    });
    // Uses its own clock, which adds up the processor time of all threads: half a second over the
    // ten gives 0.05. The share can exceed 1 when several cores are busy.
    return {{"share", Stopwatch(CLOCK_PROCESS_CPUTIME_ID).Time([&] { bench.Host().Run(); }) / SECONDS}};
}

} // namespace Pellory
