#pragma once

#include <vector>

#include <SDL.h>

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Pellory {

/// Upright rectangles of the places and sizes of all that the scene would draw now.
std::vector<SDL_FRect> RecordQuads(Orvane::Engine& engine);

} // namespace Pellory
