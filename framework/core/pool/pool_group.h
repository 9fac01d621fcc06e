#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/core/pool/pool_manager_config.h"

namespace Orvane::inline PoolDomain {

/// The queue of one template's idle copies.
class ObjectPool {
public:
    ObjectPool(const PoolEntry& entry, SceneObject& parent, SceneObject& workshop);

    const std::string& Key() const { return _key; }
    const std::vector<Handle<SceneObject>>& Items() const { return _queue; }

    /// The oldest idle copy, or null. Copies that were destroyed while idle are forgotten.
    SceneObject* GetItem();
    /// A new inactive copy that has never been enabled.
    SceneObject& CreateItem();
    /// A copy that is already queued stays where it is, so that it cannot be handed to two takers.
    void AddItem(SceneObject& item);

private:
    std::string _key;
    Handle<SceneObject> _parent;
    Handle<SceneObject> _workshop;
    std::vector<Handle<SceneObject>> _queue;
};

/// The pools of one kind, in configuration order, whose copies start out under one scene object.
class PoolGroup {
public:
    /// `kind` is the word for these pools in the log.
    explicit PoolGroup(std::string_view kind) : _kind(kind) {}

    /// Of a repeated name, the first entry counts.
    void SetupGroup(std::span<const PoolEntry> entries, SceneObject& parent);
    /// Logs an unknown key.
    ObjectPool* Find(std::string_view key);
    std::span<const ObjectPool> Pools() const { return _pools; }

private:
    std::string_view _kind;
    std::vector<ObjectPool> _pools;
};

} // namespace Orvane::inline PoolDomain
