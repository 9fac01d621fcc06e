#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

/// Sizes a flat picture by its sprite, its height stretched against the foreshortening of a tilt about the horizontal
/// axis. Objects here turn only in the plane of the view, so the tilt is given with the factor, as "tiltX" in degrees.
class MeshCalculator final : public Behaviour {
public:
    /// The local scale becomes the factor times the picture's size, its height divided by the cosine of the tilt.
    void CalculateAngle();
    /// Logs the local horizontal scale over the picture's width: the factor that gives the present size.
    void PrintCurrentScaleFactor() const;

private:
    void Configure(const JsonView& settings) override;

    SpriteRenderer* _picture = nullptr;
    float _scaleFactor = 1.0f;
    float _tiltX = 0.0f;
};

} // namespace Pellory
