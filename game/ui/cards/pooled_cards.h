/*
 * Takes cards from a pool, remembers them while they are in use and gives them all back together.
 */
#pragma once

#include <vector>

#include "game/data/common/pool_extention.h"

namespace Pellory {

/// The pooled cards that a screen is showing.
template <class Card>
class PooledCards {
public:
    const std::vector<Card*>& Items() const { return _items; }

    Card& Add(IPool& pool, SceneObject& parent) {
        Card& card = PoolExtention::Take<Card>(pool, Card::POOL_NAME);
        card.Object().SetParent(&parent);
        // A reused card may still have the scale and position of its last place.
        card.Object().SetLocalScale(1);
        card.Object().SetLocalPosition({0, 0});
        _items.push_back(&card);
        return card;
    }

    void Clear(IPool& pool) {
        // The list is emptied first, so a second Clear returns nothing twice.
        for (Card* card : std::exchange(_items, {})) {
            PoolExtention::AddGameBehaviorEx(pool, *card, Card::POOL_NAME);
        }
    }

private:
    std::vector<Card*> _items;
};

} // namespace Pellory
