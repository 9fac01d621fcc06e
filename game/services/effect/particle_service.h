#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_pool.h"
#include "game/services/abstraction/i_particle_service.h"

namespace Pellory {

/// Keeps every effect it has ever taken from the pool, and plays one again once it is inactive.
class ParticleService final : public IParticleService, public Trackable {
public:
    using Dependencies = Needs<IPool&, IEvent&>;

    ParticleService(IPool& pool, IEvent& eventSystem);

    ParticleSystem* EmitParticle(std::string_view name, Vector2 position) override;
    ParticleSystem* EmitParticle(std::string_view name, SceneObject* parent, Vector2 localPosition,
                                 float localRotation) override;
    ParticleSystem* EmitParticle(std::string_view name) override;
    void BackToPool(ParticleSystem* particle) override;

private:
    /// An idle effect, placed but not yet playing. A null parent is the holder.
    ParticleSystem* Acquire(std::string_view name, SceneObject* parent);
    SceneObject& ParticleHolder(Engine& engine);
    void OnLevelClose();

    IPool& _pool;
    std::map<std::string, std::vector<Handle<ParticleSystem>>, std::less<>> _particleTable;
    Handle<SceneObject> _particleHolder;
};

} // namespace Pellory
