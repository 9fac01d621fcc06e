/*
 * Turns the command line into Options. ParseOptions first collects raw text through CLI11 and then
 * resolves it into a data folder, settings and a window size. Whatever is wrong is thrown to the
 * caller.
 */
#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/build_info.h"
#include "engine/base/file_system.h"
#include "engine/base/text.h"
#include "platform/local/backend/local_backend.h"

namespace Pellory {
namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;

// An `XDG_DATA_HOME` that is unset, empty or relative is passed over in favour of `HOME`.
std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "pellory";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/pellory";
    }
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir");
}

} // namespace

ScreenSize ScreenSize::Parse(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range below. The count of parts is checked
    // too, since `540` alone would give 540 for both sides and pass.
    const ScreenSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.width, size.height) < SHORTEST_SIDE ||
        std::max(size.width, size.height) > LONGEST_SIDE) {
        throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                                SHORTEST_SIDE, LONGEST_SIDE, text));
    }
    return size;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder, settingsFile;
    std::optional<std::string> size;

    CLI::App parser("Pellory, an idle restaurant game.", "pellory");
    parser.add_option("--data-dir", dataFolder, "Where saves are kept (default: ~/.local/share/pellory)")
        ->type_name("DIR");
    parser.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
    parser.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    parser.add_flag("--offline", options.isOffline, "Play as if there were no network");
    parser.set_version_flag("--version", fmt::format("Pellory {}", ApplicationVersion()));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // Help and version arrive as exceptions, and `exit` prints their answer. A real parse
        // error is no Success, so it goes on to the caller.
        parser.exit(answer);
        return std::nullopt;
    }

    // The default is looked up only when needed, so a missing home folder does no harm beside
    // `--data-dir`.
    options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
    options.settings = ReadSettings(settingsFile);
    options.size = size ? ScreenSize::Parse(*size) : ScreenSize();
    return options;
}

GameSettings ReadSettings(const std::filesystem::path& file) {
    GameSettings settings;
    if (file.empty()) {
        return settings;
    }
    const std::optional<std::string> text = DiskFileSystem().Read(file);
    if (!text) {
        throw std::runtime_error("There is no settings file " + file.string());
    }
    FromJson(*text, settings, file.string());
    // LocalPlatform skips a name it does not know, so a misspelt call has to be caught here.
    for (const std::string& call : settings.backendFailures) {
        if (!ParseEnum<EBackendCall>(call)) {
            throw std::runtime_error(fmt::format("{}: backend_failures names no call \"{}\"", file.string(), call));
        }
    }
    if (!settings.backendPath.empty()) {
        // With `cfg/a.json`, `b.sqlite` becomes `cfg/b.sqlite`; an absolute path replaces the
        // folder and stays as it was.
        settings.backendPath = file.parent_path() / settings.backendPath;
    }
    return settings;
}

} // namespace Pellory
