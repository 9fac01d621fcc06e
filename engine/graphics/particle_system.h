#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/particle_settings.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/world_graphic.h"

namespace Orvane {

class Sprite;

/// Emits sprites, or a text, that fly, spin and fade. Systems on descendants are parts of the same effect: they play
/// and stop with it, and once all of a one-shot effect has died away its topmost object deactivates itself.
class ParticleSystem final : public WorldGraphic {
public:
    /// Activates its object and starts over. The first particles leave at the end of the frame's updates, so the
    /// object may still be placed after this call.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    void Emit(int count);
    /// What particles show in a system without sprites.
    void SetText(std::string_view text) { _text.SetText(text); }

    /// Emitting, or with particles in the air, here or in a descendant.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;

private:
    /// Its state at birth. The rest follows from its age, so frames that are not drawn have nothing to move.
    struct Particle {
        Transform emitter;
        Vector2 position;
        Vector2 velocity;
        float rotation;
        float spin;
        float size;
        float life;
        float age;
        const Sprite* sprite;
        Color color;
    };

    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void EmitDue(float seconds);
    Transform PlacementOf(const Particle& particle) const;

    ParticleSettings _settings;
    std::vector<const Sprite*> _sprites;
    TextLayout _text;
    std::vector<Handle<ParticleSystem>> _parts;
    bool _isPart = false;
    /// Its own, so that effects never disturb the game's seeded chance.
    Random _random{0};
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _wasPlayed = false;
    float _time = 0;
    float _owedParticles = 0;
};

} // namespace Orvane
