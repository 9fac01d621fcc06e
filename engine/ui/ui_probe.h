#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace Orvane {

class Engine;
class SceneObject;

/// What a player could see and touch right now, for tests and tools. It changes nothing.
namespace UiProbe {

struct Target {
    SceneObject* object;
    /// A screen point at which a tap reaches it.
    Vector2 point;
    /// Its labels, joined by spaces.
    std::string text;
    bool isInWorld;
};

struct Text {
    SceneObject* object;
    std::string text;
    bool isClipped;
};

/// All that would act on a tap, from front to back.
std::vector<Target> Targets(Engine& engine);
/// The labels on the screen, covered or not, in tree order.
std::vector<Text> VisibleLabels(Engine& engine);

} // namespace UiProbe
} // namespace Orvane
