#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The cards that a player holds, in the order they were obtained. It is saved as an array with room to spare and a
/// count of the entries in use.
template <class Card>
class CardShelf {
public:
    void Reset() {
        _slots.assign(INITIAL_SLOTS, Card());
        _count = 0;
    }

    int Count() const { return _count; }
    const std::vector<Card>& Slots() const { return _slots; }
    std::span<const Card> Cards() const { return {_slots.data(), static_cast<std::size_t>(_count)}; }

    const Card* Find(std::string_view name) const {
        const auto found = std::ranges::find(Cards(), name, &Card::PowerUpName);
        return found == Cards().end() ? nullptr : &*found;
    }

    Card* Find(std::string_view name) { return const_cast<Card*>(std::as_const(*this).Find(name)); }

    int SpareCards(std::string_view name) const {
        const Card* card = Find(name);
        return card ? card->CartCount() : 0;
    }

    int Level(std::string_view name) const {
        const Card* card = Find(name);
        return card ? card->Level() : 0;
    }

    /// A card that is held already only gains the copies. True when it is new.
    bool Add(Card card) {
        if (Card* held = Find(card.PowerUpName())) {
            held->AddCards(card.CartCount());
            return false;
        }
        if (_count == std::ssize(_slots)) {
            _slots.resize(_slots.size() + GROWTH);
        }
        _slots[static_cast<std::size_t>(_count++)] = std::move(card);
        return true;
    }

    /// Lists the array and its count among the owner's own fields.
    void FieldsAs(Archive& archive, std::string_view slotsKey, std::string_view countKey) {
        archive(slotsKey, _slots)(countKey, _count);
        _count = std::clamp(_count, 0, static_cast<int>(_slots.size()));
    }

private:
    static constexpr std::size_t INITIAL_SLOTS = 10;
    static constexpr std::size_t GROWTH = 5;

    std::vector<Card> _slots;
    int _count = 0;
};

} // namespace Pellory
