/*
 * Sets the figure's opacity from its horizontal distance to the middle, once per late update.
 */
#include "game/scene/npc/edge_fade.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace Pellory {

void EdgeFade::Configure(const JsonView& settings) {
    settings.Read("solidUntil", _solidUntil);
    settings.Read("goneAt", _goneAt);
    SetUpdating(true, EUpdatePhase::Late);
}

void EdgeFade::LateUpdate() {
    // With solidUntil 8 and goneAt 10, x = -9 gives (10 - 9) / 2 = 0.5.
    const float opacity = Clamp01((_goneAt - std::abs(Object().Position().x)) / (_goneAt - _solidUntil));
    if (opacity != Object().Opacity()) {
        Object().SetOpacity(opacity);
    }
}

} // namespace Pellory
