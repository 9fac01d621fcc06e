#pragma once

#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/scene_object.h"
#include "game/services/tutorial/sprite_renderer_layer_data.h"

namespace Pellory {

/// Objects lifted in front of the tutorial's panels, where they stay bright and can be touched.
class BoldObjects {
public:
    void LiftInterface(SceneObject& object, Sorting overlay);
    /// Lifts all that is drawn on the object and below it, keeping their order.
    void LiftWorld(SceneObject& object, Sorting overlay);
    /// Leaves every object that still exists exactly as it was found.
    void Restore();

private:
    struct Lifted {
        Handle<Behaviour> behaviour;
        SpriteRendererLayerData place;
        void (*setOrder)(Behaviour&, Sorting);
    };

    template <class Sorted>
    void Lift(Sorted& sorted, Sorting to);

    std::vector<Lifted> _lifted;
    std::vector<Handle<Behaviour>> _addedCanvases;
};

} // namespace Pellory
