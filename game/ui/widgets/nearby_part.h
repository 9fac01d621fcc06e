#pragma once

#include "engine/base/json.h"
#include "engine/scene/scene_object.h"
#include "game/pellory.h"

namespace Pellory {

/// The object that a setting names, looked for below `widget` and then below each of its ancestors. Throws DataError.
SceneObject& FindNearbyPart(const SceneObject& widget, const JsonView& name);

} // namespace Pellory
