#include "framework/core/pool/pool_system.h"

#include "engine/scene/engine.h"
#include "framework/core/pool/default_resource_loader.h"

namespace Orvane::inline PoolDomain {
namespace {

SceneObject* Take(PoolGroup& group, std::string_view key) {
    ObjectPool* pool = group.Find(key);
    if (!pool) {
        return nullptr;
    }
    SceneObject* item = pool->GetItem();
    item = item ? item : &pool->CreateItem();
    item->SetActive(true);
    return item;
}

void GiveBack(PoolGroup& group, std::string_view key, SceneObject& item) {
    item.SetActive(false);
    if (ObjectPool* pool = group.Find(key)) {
        pool->AddItem(item);
    }
}

} // namespace

PoolSystem::PoolSystem(IBehaviorInitializer& initializer, IPoolResources* poolResources, Engine& engine)
    : _initializer(initializer),
      _defaultResources(poolResources ? nullptr : std::make_unique<DefaultResourceLoader>(engine)),
      _loading(Load(poolResources ? *poolResources : *_defaultResources, engine)) {}

Routine PoolSystem::WaitForLoadingCoroutine() {
    co_await _loading;
}

Task<> PoolSystem::Load(IPoolResources& resources, Engine& engine) {
    const Task<PoolManagerConfig> request = resources.LoadResourceAsync(std::string(PoolManagerConfig::ASSET_NAME));
    const PoolManagerConfig config = co_await request;
    _componentPool.SetupGroup(config.componentPool, engine.CreateObject("ComponentPool"));
    _gameObjectPool.SetupGroup(config.objectPool, engine.CreateObject("GameObjectPool"));
    _behaviorPool.SetupGroup(config.behaviorPool, engine.CreateObject("BehaviorPool"));
    for (const ObjectPool& pool : _behaviorPool.Pools()) {
        _uninitialized.insert(_uninitialized.end(), pool.Items().begin(), pool.Items().end());
    }
}

void PoolSystem::SetupBehaviorInitialization() {
    // One at a time: a copy may take another from a pool as it is initialised, and so come back here.
    while (!_uninitialized.empty()) {
        SceneObject* copy = _uninitialized.front().Get();
        _uninitialized.erase(_uninitialized.begin());
        if (copy) {
            _initializer.InitializeBehavior(*copy);
        }
    }
}

SceneObject* PoolSystem::GetGameObject(std::string_view name) {
    return Take(_gameObjectPool, name);
}

void PoolSystem::AddGameObject(SceneObject& item, std::string_view name) {
    GiveBack(_gameObjectPool, name, item);
}

SceneObject* PoolSystem::TakeComponentObject(std::string_view name) {
    return Take(_componentPool, name);
}

void PoolSystem::AddGameComponent(Behaviour& item, std::string_view key) {
    GiveBack(_componentPool, key, item.Object());
}

SceneObject* PoolSystem::TakeBehaviorObject(std::string_view key) {
    SetupBehaviorInitialization();
    ObjectPool* pool = _behaviorPool.Find(key);
    if (!pool) {
        return nullptr;
    }
    SceneObject* item = pool->GetItem();
    if (!item) {
        item = &pool->CreateItem();
        _initializer.InitializeBehavior(*item);
    }
    if (auto* poolable = item->GetBehaviour<IPoolable>()) {
        poolable->OnPopOut();
    }
    item->SetActive(true);
    return item;
}

void PoolSystem::AddGameBehavior(Behaviour& item, std::string_view key) {
    SceneObject& object = item.Object();
    object.SetActive(false);
    if (ObjectPool* pool = _behaviorPool.Find(key)) {
        if (auto* poolable = object.GetBehaviour<IPoolable>()) {
            poolable->OnPushBack();
        }
        pool->AddItem(object);
    }
}

void PoolSystem::AddGameBehavior(IPoolable& poolable) {
    AddGameBehavior(dynamic_cast<Behaviour&>(poolable), poolable.PoolName());
}

} // namespace Orvane::inline PoolDomain
