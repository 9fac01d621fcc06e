#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The versions that the backend announces.
struct AppUpdateData {
    /// The lowest version that may still be played.
    std::string forceVersion;
    std::string newVersion;

    void Fields(Archive& archive) { archive("forceVersion", forceVersion)("newVersion", newVersion); }
};

} // namespace Pellory
