/*
 * Plays particle effects by name and reuses them: an effect taken from the pool stays listed under
 * its name, and a later request takes an inactive one from that list before it asks the pool for
 * another. The EmitParticle overloads go through Acquire, which picks the effect and sets its
 * parent, then place it where needed and start it. BackToPool gives nothing back to the pool
 * object; it moves the effect under a shared holder and switches it off, which is enough for the
 * next search to find it.
 */
#include "game/services/effect/particle_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"

namespace Pellory {
namespace {

bool IsIdle(const Handle<ParticleSystem>& particle) {
    return particle && !particle->Object().IsActiveSelf() && !particle->Object().IsDestroyed();
}

ParticleSystem* Play(ParticleSystem* particle) {
    if (particle) {
        particle->Play();
    }
    return particle;
}

} // namespace

ParticleService::ParticleService(IPool& pool, IEvent& eventSystem) : _pool(pool) {
    ListenToEvent<EEventType::OnLevelClose>(eventSystem, {this, &ParticleService::OnLevelClose});
}

ParticleSystem* ParticleService::EmitParticle(std::string_view name, Vector2 position) {
    ParticleSystem* particle = Acquire(name, nullptr);
    if (particle) {
        // Placed before Play, so that the effect starts at its new position and not where it was
        // last used.
        particle->Object().SetPosition(position);
    }
    return Play(particle);
}

ParticleSystem* ParticleService::EmitParticle(std::string_view name, SceneObject* parent, Vector2 localPosition,
                                              float localRotation) {
    ParticleSystem* particle = Acquire(name, parent);
    if (particle) {
        particle->Object().SetLocalPosition(localPosition);
        particle->Object().SetLocalRotation(localRotation);
    }
    return Play(particle);
}

ParticleSystem* ParticleService::EmitParticle(std::string_view name) {
    return Play(Acquire(name, nullptr));
}

void ParticleService::BackToPool(ParticleSystem* particle) {
    if (particle) {
        particle->Object().SetParent(&ParticleHolder(particle->GetEngine()));
        particle->SetActive(false);
    }
}

ParticleSystem* ParticleService::Acquire(std::string_view name, SceneObject* parent) {
    auto entry = _particleTable.find(name);
    if (entry == _particleTable.end()) {
        // The lookup runs on the view itself; a std::string is built only for a name that is not
        // in the table yet.
        entry = _particleTable.try_emplace(std::string(name)).first;
    }
    std::vector<Handle<ParticleSystem>>& taken = entry->second;

    ParticleSystem* particle = nullptr;
    if (const auto idle = std::find_if(taken.rbegin(), taken.rend(), IsIdle); idle != taken.rend()) {
        particle = idle->Get();
    } else {
        const SceneObject* object = _pool.GetGameObject(name);
        particle = object ? object->GetBehaviour<ParticleSystem>() : nullptr;
        // A name that yields no effect keeps its empty list, so the next request for it asks the
        // pool again.
        if (!particle) {
            Log::Error("There is no particle effect \"{}\"", name);
            return nullptr;
        }
        taken.emplace_back(particle);
    }
    // Needed on reuse too: an idle effect still hangs under the holder or under the parent of its
    // last caller.
    particle->Object().SetParent(parent ? parent : &ParticleHolder(particle->GetEngine()));
    return particle;
}

SceneObject& ParticleService::ParticleHolder(Engine& engine) {
    if (!_particleHolder || _particleHolder->IsDestroyed()) {
        _particleHolder = &engine.CreateObject("ParticleHolder");
    }
    return *_particleHolder;
}

void ParticleService::OnLevelClose() {
    for (const auto& [name, taken] : _particleTable) {
        for (const Handle<ParticleSystem>& particle : taken) {
            BackToPool(particle.Get());
        }
    }
}

} // namespace Pellory
