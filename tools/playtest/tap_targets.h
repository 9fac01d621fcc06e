#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "game/pellory.h"

namespace Pellory {

/// Something that a tap would reach right now.
struct TapTarget {
    /// "Screen/object", or "World/parent/object". Namesakes count from the top of the window: "a", "a[2]", "a[3]".
    std::string name;
    /// From the root of the scene.
    std::string path;
    Vector2 point;
    std::string text;
    /// Valid until the next frame.
    SceneObject* object;
};

/// From the top of the window down, and from left to right.
std::vector<TapTarget> ListTargets(Engine& engine);

/// The target of that name; failing that, the first whose path ends with the name's last piece and has the others
/// before it, such as "ShopScreen/gemPack2/buyButton". Null when there is none.
const TapTarget* FindTarget(std::span<const TapTarget> targets, std::string_view name);

} // namespace Pellory
