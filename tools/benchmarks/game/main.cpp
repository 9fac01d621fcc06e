/*
 * Takes one measure per process: it reads the options, starts the game on the given saves and
 * time, draws a first frame, runs the chosen measure and prints its JSON. The process then blocks
 * on its input, so that whoever started it can still examine it alive.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "tools/benchmarks/game/bench.h"
#include "tools/benchmarks/game/measures.h"
#include "tools/benchmarks/game/stopwatch.h"

namespace Pellory {
namespace {

// The keys double as the list of accepted names, so the later lookup cannot miss. A null entry
// stops after the first drawn frame and prints an empty object.
const std::map<std::string, Json (*)(Bench&, const Stopwatch&)> MEASURES = {
    {"first-frame", nullptr},       {"update", MeasureUpdate},   {"allocations", MeasureAllocations},
    {"drawing", MeasureDrawing},    {"screens", MeasureScreens}, {"day", MeasureDay},
    {"minimised", MeasureMinimised}};

int Measure(int argc, char** argv) {
    std::string name, dataFolder, now;
    bool isOnFarm = false, usesProcessorTime = false;
    CLI::App parser("Takes one measure for scripts/benchmark, prints it as JSON, and stays until its input ends.");
    parser.add_option("measure", name)->required()->check(CLI::IsMember(MEASURES));
    parser.add_option("--data-dir", dataFolder, "The saves to play on")->required();
    parser.add_option("--now", now, "Where the clock starts")->required();
    parser.add_flag("--farm", isOnFarm, "Go to the festival first");
    parser.add_flag("--cpu-time", usesProcessorTime, "Count the main thread's processor time instead of real time");
    CLI11_PARSE(parser, argc, argv);

    // Has to precede the Bench, whose window brings up the graphics driver that reads this
    // variable.
    if (usesProcessorTime && name == "drawing") {
        // Mesa then fills its pixels on the main thread, where they are counted.
        setenv("LP_NUM_THREADS", "0", 1);
    }
    Bench bench(dataFolder, DateTime::ParseIso(now).value());
    bench.StepFrame(true);
    Json result = Json::object();
    if (const auto measure = MEASURES.at(name)) {
        bench.Arrive(isOnFarm);
        result = measure(bench, Stopwatch(usesProcessorTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC));
    }
    // The flush matters: the reader must get the result while the process waits on the next line.
    std::cout << result << std::endl;
    std::cin.get();
    // Logged errors fail the run even though its result has been printed.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Pellory

int main(int argc, char** argv) {
    try {
        return Pellory::Measure(argc, argv);
    } catch (...) {
        Orvane::Log::Exception(std::current_exception());
        return EXIT_FAILURE;
    }
}
