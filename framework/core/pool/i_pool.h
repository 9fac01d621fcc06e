#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_poolable.h"

namespace Orvane::inline PoolDomain {

/// Ready-made copies of the templates listed in the "PoolConfig" asset, by template name, first in, first out.
/// Taking activates a copy and giving back deactivates it; neither moves it. An unknown key is logged and gives null.
class IPool {
public:
    virtual ~IPool() = default;

    /// Gives the ready-made behaviours their services. No copy is enabled before it has had them.
    virtual void SetupBehaviorInitialization() = 0;

    virtual SceneObject* GetGameObject(std::string_view name) = 0;
    virtual void AddGameObject(SceneObject& item, std::string_view name) = 0;

    /// T, a class or an interface, is looked for on the copy's root; a template without one throws DataError.
    template <class T>
    T* GetGameBehavior(std::string_view key) {
        return Find<T>(TakeBehaviorObject(key));
    }

    virtual void AddGameBehavior(Behaviour& item, std::string_view key) = 0;
    virtual void AddGameBehavior(IPoolable& poolable) = 0;

    template <class T>
    T* GetGameComponent(std::string_view name) {
        return Find<T>(TakeComponentObject(name));
    }

    virtual void AddGameComponent(Behaviour& item, std::string_view key) = 0;

private:
    virtual SceneObject* TakeBehaviorObject(std::string_view key) = 0;
    virtual SceneObject* TakeComponentObject(std::string_view name) = 0;

    template <class T>
    static T* Find(const SceneObject* copy) {
        T* found = copy ? copy->GetBehaviour<T>() : nullptr;
        if (copy && !found) {
            throw DataError("The pooled template \"" + copy->Name() + "\" lacks the behaviour that was asked for");
        }
        return found;
    }
};

} // namespace Orvane::inline PoolDomain
