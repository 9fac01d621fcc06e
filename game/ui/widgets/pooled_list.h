/*
 * Takes items from a pool, puts them under a parent and remembers them until Clear gives them back
 * under the same pool name.
 */
#pragma once

#include <vector>

#include "game/data/common/pool_extention.h"

namespace Pellory {

/// The pooled cards or rows that a screen is showing.
template <class Item>
class PooledList {
public:
    const std::vector<Item*>& Items() const { return _items; }

    Item& Add(IPool& pool, SceneObject& parent) {
        Item& item = PoolExtention::Take<Item>(pool, Item::POOL_NAME);
        item.Object().SetParent(&parent);
        item.Object().SetLocalScale(1);
        item.Object().SetLocalPosition({0, 0});
        _items.push_back(&item);
        return item;
    }

    void Clear(IPool& pool) {
        // The list is emptied before the first item goes back, so Items() does not offer cards
        // already returned.
        for (Item* item : std::exchange(_items, {})) {
            PoolExtention::AddGameBehaviorEx(pool, *item, Item::POOL_NAME);
        }
    }

private:
    std::vector<Item*> _items;
};

} // namespace Pellory
