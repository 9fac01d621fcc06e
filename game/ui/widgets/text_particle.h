#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class ParticleSystem;
} // namespace Orvane

namespace Pellory {

/// Sends a text flying, through the particle system on its object.
class TextParticle final : public Behaviour {
public:
    void EmitParticle(std::string_view text);

private:
    void Configure(const JsonView& settings) override;

    ParticleSystem* _textParticleSystem = nullptr;
};

} // namespace Pellory
