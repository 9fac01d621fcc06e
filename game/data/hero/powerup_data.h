#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "game/data/common/saved_number.h"
#include "game/pellory.h"

namespace Pellory {

/// The player's holding of one card: its level, and the spare copies that pay for the next.
class PowerupData {
public:
    PowerupData() = default;
    PowerupData(std::string_view powerUpName, int count, int level)
        : _powerUpName(powerUpName), _cartCount(count), _level(level) {}

    const std::string& PowerUpName() const { return _powerUpName; }
    int CartCount() const { return _cartCount; }
    int Level() const { return _level; }

    void AddCards(int count) { _cartCount += count; }
    void LevelUp(int cartCost) {
        _cartCount -= cartCost;
        ++_level;
    }

    void Fields(Archive& archive) {
        archive("_powerUpName", _powerUpName);
        SavedNumber::Count(archive, "_cartCount", _cartCount);
        SavedNumber::Count(archive, "_level", _level);
    }

private:
    std::string _powerUpName;
    int _cartCount = 0;
    int _level = 0;
};

/// The player's holding of one hero.
class HeroData final : public PowerupData {
public:
    using PowerupData::PowerupData;
};

} // namespace Pellory
