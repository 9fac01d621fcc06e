#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_pool.h"
#include "game/pellory.h"

/// Returns objects to their pools out of reach of whatever parent they had, which may be about to be destroyed.
namespace Pellory::PoolExtention {

/// Made on first use, and again after it has been destroyed.
SceneObject& PoolHolder(Engine& engine);

/// For behaviours the game cannot go on without: throws when the pool is missing or holds something else.
template <class T>
T& Take(IPool& pool, std::string_view poolName) {
    T* taken = pool.GetGameBehavior<T>(poolName);
    if (!taken) {
        throw DataError("The pool \"" + std::string(poolName) + "\" is missing");
    }
    return *taken;
}

void AddGameBehaviorEx(IPool& pool, Behaviour& poolObject, std::string_view poolName);
void AddGameComponentEx(IPool& pool, Behaviour& poolObject, std::string_view poolName);
void AddGameObjectEx(IPool& pool, SceneObject& poolObject, std::string_view poolName);

} // namespace Pellory::PoolExtention
