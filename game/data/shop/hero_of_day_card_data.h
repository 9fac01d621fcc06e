/*
 * Keeps one daily hero offer together with its purchased state, so that Fields can transfer both
 * under fixed names.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "game/data/common/saved_number.h"
#include "game/pellory.h"

namespace Pellory {

/// One of the day's six offers: some cards of one hero.
class HeroOfDayCardData {
public:
    // Gives an empty, unpurchased offer that Fields can then fill.
    HeroOfDayCardData() = default;
    HeroOfDayCardData(std::string_view heroName, int cardCount, bool isPurchased)
        : _heroName(heroName), _cardCount(cardCount), _isPurchased(isPurchased) {}

    const std::string& HeroName() const { return _heroName; }
    int CardCount() const { return _cardCount; }
    bool IsPurchased() const { return _isPurchased; }
    // Changes the flag alone; the hero and card count stay, so a bought offer can still be
    // described.
    void SetIsPurchased(bool isPurchased) { _isPurchased = isPurchased; }

    void Fields(Archive& archive) {
        archive("_heroName", _heroName);
        SavedNumber::Count(archive, "_cardCount", _cardCount);
        archive("_isPurchased", _isPurchased);
    }

private:
    std::string _heroName;
    int _cardCount = 0;
    bool _isPurchased = false;
};

} // namespace Pellory
