#pragma once

#include <string_view>

#include "game/pellory.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

/// Ends a run that cannot go on: one error line, a failure status, and no further save.
void StopGame(Engine& engine, std::string_view reason);

} // namespace Pellory
