#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/data/config/game_settings.h"

namespace Pellory {

struct ScreenSize {
    int width = 0;
    int height = 0;

    /// Reads "540x960"; throws std::invalid_argument for anything that is not a usable size.
    static ScreenSize Parse(std::string_view text);
};

/// What the command line asks of the game.
struct Options {
    std::filesystem::path dataFolder;
    GameSettings settings;
    /// Zero lets the display decide.
    ScreenSize size;
    bool isOffline = false;
};

/// None when `--help` or `--version` has been answered. Throws for a bad option or settings file.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

/// The defaults for an empty path. A relative `backend_path` counts from the settings file.
GameSettings ReadSettings(const std::filesystem::path& file);

} // namespace Pellory
