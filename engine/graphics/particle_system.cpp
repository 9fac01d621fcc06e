/*
 * Runs a particle effect by recording each particle at birth, ageing it once a frame and working
 * out its placement from that age when drawing. Restart turns emission on and asks for late
 * updates; LateUpdate then emits what is due, ages the particles and drops the dead ones. Updating
 * is switched off once neither this system nor its parts are playing, so whatever adds particles
 * must switch it on again, as Emit does. Configure collects the descendant systems as parts, which
 * Play and Stop pass their calls on to.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/stable_hash.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/engine.h"

namespace Orvane {

// Activation comes first, since only running parts are restarted. Particles already in the air
// stay, as Restart resets the emission state alone.
void ParticleSystem::Play() {
    SetActive(true);
    Restart();
    for (const Handle<ParticleSystem>& part : _parts) {
        if (part && part->IsRunning()) {
            part->Restart();
        }
    }
}

void ParticleSystem::Stop() {
    _isEmitting = false;
    for (const Handle<ParticleSystem>& part : _parts) {
        if (part) {
            part->_isEmitting = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    // With a maximum of 200 and 190 in the air, a request for 30 emits 10. With no room left the
    // count is zero or less and the loop does not run.
    for (count = std::min(count, _settings.maxParticles - ParticleCount()); count > 0; --count) {
        _particles.push_back({
            .emitter = Object().World(),
            .position = Vector2{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)} * _settings.area,
            .velocity = Rotate({1, 0}, _settings.direction.Draw(_random)),
            .rotation = _settings.rotation.Draw(_random),
            .spin = _settings.spin.Draw(_random),
            .size = _settings.size.Draw(_random),
            .life = _settings.life.Draw(_random),
            .age = 0,
            .sprite = _sprites.empty() ? nullptr : _random.Pick(_sprites),
            .color = _settings.colors.empty() ? Color() : _random.Pick(_settings.colors),
        });
        // The direction was stored as a vector of length 1, so this sets the speed. It is the last
        // draw for a particle; adding or moving a draw changes every later value of a given seed.
        _particles.back().velocity *= _settings.speed.Draw(_random);
    }
    SetUpdating(true, EUpdatePhase::Late);
}

// Parts ask their own parts in turn, so one system still playing deep in the tree counts for those
// above it.
bool ParticleSystem::IsPlaying() const {
    return _isEmitting || !_particles.empty() ||
           std::ranges::any_of(_parts, [](const Handle<ParticleSystem>& part) { return part && part->IsPlaying(); });
}

void ParticleSystem::Draw(Painter& painter) {
    for (const Particle& particle : _particles) {
        Color color = particle.color * DrawnColor();
        color.a *= _settings.alphaOverLife.At(particle.age / particle.life);
        if (const Sprite* sprite = particle.sprite) {
            // In picture pixels about the pivot: a width of 64 with pivot 0.5 spans -32 to 32.
            // PlacementOf's scale turns pixels into units.
            const Rect rect{-sprite->Pivot() * sprite->Size(), (1.0f - sprite->Pivot()) * sprite->Size()};
            painter.DrawSprite(*sprite, PlacementOf(particle), rect,
                               {.tint = color, .sliceScale = 0, .transient = true});
        } else {
            painter.DrawText(_text, PlacementOf(particle), {0, 0}, color);
        }
    }
}

void ParticleSystem::Configure(const JsonView& settings) {
    // Set before the base class reads the settings, so that it is only a default.
    SetDrawOrder({ESortingLayer::Effects});
    WorldGraphic::Configure(settings);
    _settings.Read(settings);
    for (const std::string& name : _settings.sprites) {
        _sprites.push_back(GetRenderer().FindSprite(name));
    }
    TextStyle style;
    style.Read(settings);
    _text.SetStyle(style);
    _text.SetText(settings.Get("text", std::string()));

    for (ParticleSystem* part : Object().GetBehavioursInChildren<ParticleSystem>()) {
        // The search also covers this object, and a system listed as its own part would make
        // IsPlaying call itself without end.
        if (part != this) {
            part->_isPart = true;
            _parts.emplace_back(part);
        }
    }
}

void ParticleSystem::Awake() {
    // The object count sets apart systems whose objects share a name; the same name at the same
    // count repeats the same sequence.
    _random = Random(StableHash(Object().Name()) + GetEngine().ObjectCount());
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _isEmitting = false;
    _wasPlayed = false;
}

void ParticleSystem::LateUpdate() {
    const float seconds = DeltaTime();
    if (_isEmitting) {
        // Emission precedes ageing, so new particles age by the full frame at once, and one whose
        // life is no longer than the frame is removed before it is drawn.
        EmitDue(seconds);
    }
    for (Particle& particle : _particles) {
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!IsPlaying()) {
        SetUpdating(false, EUpdatePhase::Late);
        // A system used only through Emit was never restarted and stays active. A part leaves
        // deactivation to the system above it, which waits for all its parts.
        if (_wasPlayed && !_settings.loop && !_isPart) {
            SetActive(false);
        }
    }
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _wasPlayed = true;
    _time = 0;
    _owedParticles = 0;
    SetUpdating(true, EUpdatePhase::Late);
}

void ParticleSystem::EmitDue(float seconds) {
    _owedParticles += _settings.rate * seconds;
    int count = static_cast<int>(_owedParticles);
    _owedParticles -= count;
    bool hasMoreToEmit = _settings.loop || _settings.rate > 0;
    for (const ParticleBurst& burst : _settings.bursts) {
        // The window includes its start but not its end, so a burst at time 0 fires in the first
        // frame and one on the border between two frames fires once.
        count += burst.time >= _time && burst.time < _time + seconds ? burst.count : 0;
        hasMoreToEmit = hasMoreToEmit || burst.time >= _time + seconds;
    }
    Emit(count);

    _time += seconds;
    // Without a rate or a loop, emission ends with the last burst rather than at the full
    // duration.
    _isEmitting = hasMoreToEmit;
    if (_time >= _settings.duration) {
        _time = 0;
        _isEmitting = _settings.loop;
    }
}

// Solves the motion for the given age instead of stepping it. With drag 2 at age 1, `carried` is
// about 0.43 instead of 1, and the fall is about 0.28 times gravity instead of 0.5.
Transform ParticleSystem::PlacementOf(const Particle& particle) const {
    const Transform& emitter = _settings.local ? Object().World() : particle.emitter;
    const float age = particle.age;
    // Under drag, a speed carries a particle less and less far, and gravity works towards a steady fall.
    const float drag = _settings.drag;
    const float carried = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = _settings.gravity * (drag > 0 ? (age - carried) / drag : age * age / 2);
    // A mirrored emitter has a negative scale; the absolute value keeps particles unmirrored and
    // gravity pointing down. The fall is subtracted after the emitter's transform, so a rotated
    // emitter does not turn it.
    const Vector2 scale = glm::abs(emitter.scale);
    return {emitter.Apply(particle.position + particle.velocity * carried) - Vector2(0, fallen * scale.y),
            particle.rotation + particle.spin * age,
            scale * particle.size * _settings.sizeOverLife.At(age / particle.life) / Sprite::PIXELS_PER_UNIT};
}

} // namespace Orvane
