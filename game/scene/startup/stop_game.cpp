/*
 * Logs the reason, then has the engine quit with a failure status.
 */
#include "game/scene/startup/stop_game.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Pellory {

void StopGame(Engine& engine, std::string_view reason) {
    // Passed as an argument, so braces in the reason are not read as format fields.
    Log::Error("{}", reason);
    engine.Quit(EXIT_FAILURE);
}

} // namespace Pellory
