#pragma once

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "game/pellory.h"

namespace Pellory {

/// Everything in the engine's assets that would break play, one line each, starting with its file and key.
/// The engine must know the game's behaviours; no service is needed.
std::vector<std::string> CheckContent(Engine& engine);

} // namespace Pellory
