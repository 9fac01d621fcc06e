#pragma once

#include <vector>

#include "engine/base/json.h"
#include "engine/scene/scene_object.h"
#include "game/pellory.h"

namespace Pellory {

/// Makes a child for a place on the floor plan, written [x, y] or [x, y, heading]. The heading, which whoever stands
/// there takes on, is kept as the object's rotation. An absent entry gives null.
SceneObject* CreateFloorPoint(SceneObject& parent, const JsonView& place);

std::vector<SceneObject*> CreateFloorPoints(SceneObject& parent, const JsonView& places);

} // namespace Pellory
