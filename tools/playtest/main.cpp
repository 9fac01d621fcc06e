/*
 * Runs a playtest from the command line. ParseSetup turns the options into a PlaytestSetup, and
 * Drive feeds stdin to one session line by line and prints the answers. Errors in the options and
 * exceptions during play both end up in main, which logs them and exits with a failure.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {
namespace {

/// None when `--help` has been answered.
std::optional<PlaytestSetup> ParseSetup(int argc, char** argv) {
    PlaytestSetup setup;
    std::string dataFolder, settingsFile;
    // The texts start out with the defaults, because capture_default_str shows in the help what a
    // variable holds at that moment.
    std::string now = setup.now.ToIso(), size = "540x960", assetFolder = FindAssetFolder();

    CLI::App parser("Plays Pellory without a window: one command a line on stdin, one line of JSON on stdout.",
                    "pellory-playtest");
    parser.add_option("--data-dir", dataFolder, "Where saves are kept")->type_name("DIR")->required();
    parser.add_option("--seed", setup.seed, "The seed of all chance")->type_name("N")->capture_default_str();
    parser.add_option("--now", now, "Where the clock starts")->type_name("DATE")->capture_default_str();
    parser.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
    parser.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
    parser.add_option("--assets", assetFolder, "A folder to use in place of the packaged assets")->type_name("DIR");
    try {
        // CLI11 reports a request for help by throwing a Success. Its other parse errors are not
        // caught here and pass on to main.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        parser.exit(answer);
        return std::nullopt;
    }

    const std::optional<DateTime> start = DateTime::ParseIso(now);
    if (!start) {
        throw std::invalid_argument("--now takes a date such as 2027-01-04T12:00:00Z");
    }
    setup.now = *start;
    setup.dataFolder = dataFolder;
    setup.assetFolders = {assetFolder};
    setup.settings = ReadSettings(settingsFile);
    setup.size = ScreenSize::Parse(size);
    return setup;
}

int Drive(const PlaytestSetup& setup) {
    // A reader that goes away, such as `head`, must not cost the final save.
    std::signal(SIGPIPE, SIG_IGN);
    PlaytestSession session(setup);
    bool hasFailed = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::optional<Answer> answer = RunCommand(session, line)) {
            // The flush of endl matters: a program at the other end of a pipe may wait for this
            // answer before it sends its next command.
            std::cout << answer->json << std::endl;
            // An error does not end the run. Later lines are still carried out, but the exit
            // status remembers it.
            hasFailed |= answer->isError;
        }
    }
    // The engine's own status counts only when no command has failed.
    return hasFailed ? EXIT_FAILURE : session.GetEngine().ExitStatus();
}

} // namespace
} // namespace Pellory

int main(int argc, char** argv) {
    try {
        const std::optional<Pellory::PlaytestSetup> setup = Pellory::ParseSetup(argc, argv);
        return setup ? Pellory::Drive(*setup) : EXIT_SUCCESS;
    } catch (...) {
        Orvane::Log::Exception(std::current_exception());
        return EXIT_FAILURE;
    }
}
