#include "game/scene/environment/mesh_calculator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/sprite_renderer.h"

namespace Pellory {
namespace {

constexpr float DEGREES_TO_RADIANS = 3.1415927f / 180.0f;
/// Within about a twentieth of a degree of edge-on: the height would be stretched more than a thousandfold.
constexpr float EDGE_ON_COSINE = 1e-3f;

} // namespace

void MeshCalculator::Configure(const JsonView& settings) {
    _picture = Part<SpriteRenderer>();
    settings.Read("scaleFactor", _scaleFactor);
    settings.Read("tiltX", _tiltX);
}

void MeshCalculator::CalculateAngle() {
    // A tilt past the half turn leans the other way by what is left of the turn.
    const float tilt = _tiltX > 180.0f ? 360.0f - _tiltX : _tiltX;
    const float cosine = std::cos(tilt * DEGREES_TO_RADIANS);
    if (std::abs(cosine) < EDGE_ON_COSINE) {
        // Seen edge-on, the picture would have to grow without end; it keeps the size it has.
        Log::Warning("{} is tilted {} degrees, edge-on; its scale stays", Object().Name(), _tiltX);
        return;
    }
    const Vector2 size = _picture->Size();
    Object().SetLocalScale(Vector2(_scaleFactor * size.x, _scaleFactor * size.y / cosine));
}

void MeshCalculator::PrintCurrentScaleFactor() const {
    Log::Info("{}", Object().LocalScale().x / _picture->Size().x);
}

} // namespace Pellory
