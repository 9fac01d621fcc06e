#pragma once

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

class Bench;
class Stopwatch;

// Each measures a game that has arrived where it is to be measured. Times are in seconds.

/// The mean undrawn frame of each of ten minutes.
Json MeasureUpdate(Bench& bench, const Stopwatch& stopwatch);
/// Among the frames in which nothing appears, goes, is relabelled or is written: those that create something that
/// outlasts them (a tween, a timer), the quiet rest, and how many of the quiet ones allocate.
Json MeasureAllocations(Bench& bench, const Stopwatch& stopwatch);
/// The drawn frame and the bare loop, in turns.
Json MeasureDrawing(Bench& bench, const Stopwatch& stopwatch);
/// An ordinary frame, and the worst one of each screen's first opening and of saving.
Json MeasureScreens(Bench& bench, const Stopwatch& stopwatch);
/// Objects, listeners and memory after each of 24 hours.
Json MeasureDay(Bench& bench, const Stopwatch& stopwatch);
/// The share of a core that the whole process takes while minimised.
Json MeasureMinimised(Bench& bench, const Stopwatch& stopwatch);

} // namespace Pellory
