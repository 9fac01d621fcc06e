/*
 * Searches the widget's own subtree and then widens the search one ancestor at a time, so the
 * nearest match wins.
 */
#include "game/ui/widgets/nearby_part.h"

namespace Pellory {

SceneObject& FindNearbyPart(const SceneObject& widget, const JsonView& name) {
    const auto path = name.As<std::string>();
    for (const SceneObject* scope = &widget; scope; scope = scope->Parent()) {
        if (SceneObject* part = scope->Find(path)) {
            return *part;
        }
    }
    name.Fail("no part is called \"" + path + "\"");
}

} // namespace Pellory
