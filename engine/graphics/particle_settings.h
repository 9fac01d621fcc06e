#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace Orvane {

class Archive;
class JsonView;
class Random;

/// `[min, max]`, or one number for both.
struct FloatRange {
    float Draw(Random& random) const;

    float min = 0;
    float max = 0;
};

/// A factor over a particle's life: evenly spaced values joined by straight lines, and 1 when there are none.
struct LifeCurve {
    float At(float age) const;

    std::vector<float> values;
};

void Transfer(Archive& archive, FloatRange& range);
void Transfer(Archive& archive, LifeCurve& curve);

struct ParticleBurst {
    void Fields(Archive& archive);

    float time = 0;
    int count = 0;
};

/// What a particle system emits, and when. Lengths are in its object's units, angles in degrees, times in seconds.
struct ParticleSettings {
    /// Overrides the fields that are present, by their own names.
    void Read(const JsonView& settings);

    std::vector<std::string> sprites;
    std::vector<Color> colors;

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    /// Particles start anywhere in this box around the object.
    Vector2 area{0};
    /// Particles move along with the object instead of staying where they were emitted.
    bool local = false;
    FloatRange life{1, 1};
    FloatRange direction{0, 360};
    FloatRange speed;
    float gravity = 0;
    /// The rate at which speed is lost.
    float drag = 0;
    FloatRange rotation;
    FloatRange spin;
    /// Times the sprite's own size.
    FloatRange size{1, 1};
    LifeCurve sizeOverLife;
    LifeCurve alphaOverLife{{1, 1, 1, 0}};
};

} // namespace Orvane
