#pragma once

#include "engine/assets/assets.h"
#include "game/pellory.h"

namespace Pellory {

/// Throws DataError for the first asset that is missing or malformed.
/// Most modules would log such a fault and carry on, and play would then go wrong, and be saved, much later.
void CheckRequiredAssets(Assets& assets);

} // namespace Pellory
