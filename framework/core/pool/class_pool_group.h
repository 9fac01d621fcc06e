#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/base/delegate.h"
#include "engine/base/log.h"
#include "framework/core/injection/type_id.h"

namespace Orvane::inline PoolDomain {

/// Pools of plain objects, one for each class derived from Base.
template <class Base>
class ClassPoolGroup {
public:
    /// `onCreate` is called once for every object that the pool makes.
    template <class T>
    void SetupGroup(int poolCount, Action<T&> onCreate = nullptr) {
        ClassPool& pool = _pools[TypeOf<T>()];
        pool.create = Delegate<std::unique_ptr<Base>()>::Unowned([onCreate] {
            auto item = std::make_unique<T>();
            onCreate(*item);
            return item;
        });
        for (int i = 0; i < poolCount; ++i) {
            pool.queue.push_back(pool.create());
        }
    }

    template <class T>
    std::unique_ptr<T> GetItem() {
        ClassPool* pool = Find(TypeOf<T>());
        if (!pool) {
            return nullptr;
        }
        if (pool->queue.empty()) {
            pool->queue.push_back(pool->create());
        }
        std::unique_ptr<T> item(static_cast<T*>(pool->queue.front().release()));
        pool->queue.pop_front();
        return item;
    }

    template <class T>
    void AddItem(std::unique_ptr<T> item) {
        if (ClassPool* pool = Find(TypeOf<T>())) {
            pool->queue.push_back(std::move(item));
        }
    }

private:
    static_assert(std::has_virtual_destructor_v<Base>);

    struct ClassPool {
        Delegate<std::unique_ptr<Base>()> create;
        std::deque<std::unique_ptr<Base>> queue;
    };

    ClassPool* Find(TypeId type) {
        const auto found = _pools.find(type);
        if (found == _pools.end()) {
            Log::Error("There is no such class queue type in poolManager");
            return nullptr;
        }
        return &found->second;
    }

    std::unordered_map<TypeId, ClassPool> _pools;
};

} // namespace Orvane::inline PoolDomain
