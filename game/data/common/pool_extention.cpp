/*
 * Moves an object under one shared holder and then hands it to its pool. The holder is looked up
 * by name on each return and no pointer to it is kept, so none can go stale.
 */
#include "game/data/common/pool_extention.h"

#include "engine/scene/engine.h"

namespace Pellory::PoolExtention {
namespace {

constexpr std::string_view HOLDER_NAME = "PoolHolder";

void MoveToHolder(SceneObject& object) {
    object.SetParent(&PoolHolder(object.GetEngine()));
}

} // namespace

SceneObject& PoolHolder(Engine& engine) {
    for (const std::unique_ptr<SceneObject>& child : engine.Root().Children()) {
        // A destroyed holder can still be listed among the children, so the name alone is not
        // enough; objects put under it would be lost with it.
        if (child->Name() == HOLDER_NAME && !child->IsDestroyed()) {
            return *child;
        }
    }
    return engine.CreateObject(HOLDER_NAME);
}

void AddGameBehaviorEx(IPool& pool, Behaviour& poolObject, std::string_view poolName) {
    MoveToHolder(poolObject.Object());
    pool.AddGameBehavior(poolObject, poolName);
}

void AddGameComponentEx(IPool& pool, Behaviour& poolObject, std::string_view poolName) {
    MoveToHolder(poolObject.Object());
    pool.AddGameComponent(poolObject, poolName);
}

void AddGameObjectEx(IPool& pool, SceneObject& poolObject, std::string_view poolName) {
    MoveToHolder(poolObject);
    pool.AddGameObject(poolObject, poolName);
}

} // namespace Pellory::PoolExtention
