#include "framework/core/pool/pool_group.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline PoolDomain {

ObjectPool::ObjectPool(const PoolEntry& entry, SceneObject& parent, SceneObject& workshop)
    : _key(entry.name), _parent(&parent), _workshop(&workshop) {
    for (int i = 0; i < entry.poolCount; ++i) {
        _queue.emplace_back(&CreateItem());
    }
}

SceneObject* ObjectPool::GetItem() {
    while (!_queue.empty()) {
        SceneObject* item = _queue.front().Get();
        _queue.erase(_queue.begin());
        if (item && !item->IsDestroyed()) {
            return item;
        }
    }
    return nullptr;
}

SceneObject& ObjectPool::CreateItem() {
    SceneObject& item = _parent->GetEngine().Instantiate(_key, _workshop.Get());
    item.SetActive(false);
    item.SetParent(_parent.Get());
    return item;
}

void ObjectPool::AddItem(SceneObject& item) {
    if (std::find(_queue.begin(), _queue.end(), &item) == _queue.end()) {
        _queue.emplace_back(&item);
    }
}

void PoolGroup::SetupGroup(std::span<const PoolEntry> entries, SceneObject& parent) {
    // Copies are made under an inactive object, so none runs OnEnable before it has its services.
    SceneObject& workshop = parent.GetEngine().CreateObject("Workshop", &parent);
    workshop.SetActive(false);
    for (const PoolEntry& entry : entries) {
        if (std::ranges::find(_pools, entry.name, &ObjectPool::Key) == _pools.end()) {
            _pools.emplace_back(entry, parent, workshop);
        } else {
            Log::Warning("The {} pool {} is listed twice", _kind, entry.name);
        }
    }
}

ObjectPool* PoolGroup::Find(std::string_view key) {
    const auto found = std::ranges::find(_pools, key, &ObjectPool::Key);
    if (found == _pools.end()) {
        Log::Error("There is no {} {} queue type in poolManager", key, _kind);
        return nullptr;
    }
    return &*found;
}

} // namespace Orvane::inline PoolDomain
