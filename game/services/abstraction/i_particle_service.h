#pragma once

#include <string_view>

#include "engine/graphics/particle_system.h"
#include "game/pellory.h"

namespace Pellory {

/// Plays particle effects by name, reusing those that have finished. Null means there is no such effect.
class IParticleService {
public:
    virtual ~IParticleService() = default;

    virtual ParticleSystem* EmitParticle(std::string_view name, Vector2 position) = 0;
    virtual ParticleSystem* EmitParticle(std::string_view name, SceneObject* parent, Vector2 localPosition,
                                         float localRotation) = 0;
    virtual ParticleSystem* EmitParticle(std::string_view name) = 0;
    virtual void BackToPool(ParticleSystem* particle) = 0;
};

} // namespace Pellory
