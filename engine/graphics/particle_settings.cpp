/*
 * Loads an effect's settings from JSON and supplies the values that particles take from them.
 * Ranges are drawn from at random, while curves are sampled by a particle's age as a share of its
 * life. The Transfer overloads store a range as a pair and a curve as its bare list of values.
 */
#include "engine/graphics/particle_settings.h"

#include <cmath>

#include "engine/base/json.h"
#include "engine/base/random.h"

namespace Orvane {

float FloatRange::Draw(Random& random) const {
    return random.Range(min, max);
}

// With the values 1, 1, 1, 0 an age of 0.9 gives place 2.7, so the result lies 0.7 of the way from
// the third value to the fourth: 0.3.
float LifeCurve::At(float age) const {
    if (values.size() < 2) {
        return values.empty() ? 1 : values.front();
    }
    const float place = Clamp01(age) * (values.size() - 1);
    // At age 1 the place is the last index; the cap keeps `before + 1` inside the list, and the
    // lerp then yields the last value.
    const std::size_t before = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return std::lerp(values[before], values[before + 1], place - before);
}

void Transfer(Archive& archive, FloatRange& range) {
    Vector2 ends{range.min, range.max};
    Transfer(archive, ends);
    range = {ends.x, ends.y};
}

void Transfer(Archive& archive, LifeCurve& curve) {
    Transfer(archive, curve.values);
}

void ParticleBurst::Fields(Archive& archive) {
    archive("time", time).Required("count", count);
}

void ParticleSettings::Read(const JsonView& settings) {
    // Read first, so a "sprites" list that is also present replaces this single name.
    if (const JsonView sprite = settings["sprite"]) {
        sprites = {sprite.As<std::string>()};
    }
    settings.Read("sprites", sprites);
    settings.Read("colors", colors);
    settings.Read("playOnEnable", playOnEnable);
    settings.Read("loop", loop);
    settings.Read("duration", duration);
    settings.Read("rate", rate);
    settings.Read("bursts", bursts);
    settings.Read("maxParticles", maxParticles);
    settings.Read("area", area);
    settings.Read("local", local);
    settings.Read("life", life);
    settings.Read("direction", direction);
    settings.Read("speed", speed);
    settings.Read("gravity", gravity);
    settings.Read("drag", drag);
    settings.Read("rotation", rotation);
    settings.Read("spin", spin);
    settings.Read("size", size);
    settings.Read("sizeOverLife", sizeOverLife);
    settings.Read("alphaOverLife", alphaOverLife);
    // Written as a negation so that NaN is refused too.
    if (!(duration > 0)) {
        settings["duration"].Fail("must be more than 0");
    }
}

} // namespace Orvane
