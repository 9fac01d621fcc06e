#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Pellory {

/// Fades a figure towards the far left and right, where it enters and leaves: a wide window shows those places.
class EdgeFade final : public Behaviour {
private:
    void Configure(const JsonView& settings) override;
    void LateUpdate() override;

    /// Distances from the middle of the restaurant.
    float _solidUntil = 0.0f;
    float _goneAt = 0.0f;
};

} // namespace Pellory
