#pragma once

#include <memory>

#include "engine/base/routine.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_behavior_initializer.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/pool/i_pool_resources.h"
#include "framework/core/pool/pool_group.h"

namespace Orvane::inline PoolDomain {

/// Three groups of pools: scene objects, components, and behaviours, which alone are initialised and told of their
/// comings and goings. A pool never destroys a copy, so it grows to the most that were out at once.
class PoolSystem final : public IPool, public Trackable {
public:
    using Dependencies = Needs<IBehaviorInitializer&, IPoolResources*, Engine&>;
    PoolSystem(IBehaviorInitializer& initializer, IPoolResources* poolResources, Engine& engine);

    /// Fails when the configuration or one of its templates is faulty.
    Task<> WaitForLoading() { return _loading; }
    Routine WaitForLoadingCoroutine();

    void SetupBehaviorInitialization() override;
    SceneObject* GetGameObject(std::string_view name) override;
    void AddGameObject(SceneObject& item, std::string_view name) override;
    void AddGameBehavior(Behaviour& item, std::string_view key) override;
    void AddGameBehavior(IPoolable& poolable) override;
    void AddGameComponent(Behaviour& item, std::string_view key) override;

private:
    SceneObject* TakeBehaviorObject(std::string_view key) override;
    SceneObject* TakeComponentObject(std::string_view name) override;

    Task<> Load(IPoolResources& resources, Engine& engine);

    IBehaviorInitializer& _initializer;
    std::unique_ptr<IPoolResources> _defaultResources;
    PoolGroup _componentPool{"Component"};
    PoolGroup _gameObjectPool{"gameObject"};
    PoolGroup _behaviorPool{"behavior"};
    /// The ready-made behaviours that still lack their services, in configuration order.
    std::vector<Handle<SceneObject>> _uninitialized;
    Task<> _loading;
};

} // namespace Orvane::inline PoolDomain
