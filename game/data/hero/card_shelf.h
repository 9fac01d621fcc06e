#pragma once

#include <string_view>

#include "game/data/models/slot_list.h"

namespace Pellory {

/// The cards that a player holds, in the order they were obtained.
template <class Card>
class CardShelf {
public:
    void Reset() { _cards.Reset(INITIAL_SLOTS); }

    bool HasSlots() const { return !_cards.Slots().empty(); }
    int Count() const { return _cards.Count(); }
    std::span<const Card> Cards() const { return _cards.Entries(); }

    const Card* Find(std::string_view name) const {
        const int index = _cards.IndexOf(name, &Card::PowerUpName);
        return index < 0 ? nullptr : &_cards[index];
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
        _cards.Add(std::move(card));
        return true;
    }

    void FieldsAs(Archive& archive, std::string_view slotsKey, std::string_view countKey) {
        _cards.FieldsAs(archive, slotsKey, countKey);
    }

private:
    static constexpr std::size_t INITIAL_SLOTS = 10;
    static constexpr std::size_t GROWTH = 5;

    SlotList<Card, GROWTH> _cards;
};

} // namespace Pellory
