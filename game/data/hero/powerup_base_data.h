#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/pellory.h"

namespace Pellory {

/// What the card of the same name does: one effect, by an amount that grows evenly with the card's level.
class PowerupBaseData {
public:
    const std::string& PowerUpName() const { return _name; }
    float BaseValue() const { return _baseValue; }
    float Offset() const { return _offset; }
    EPowerupEffect Effect() const { return _effect; }
    /// Whether a hero helps the whole restaurant, and not only the employee who carries them.
    bool AffectAll() const { return _affectAll; }

    float AmountAt(int level) const { return _baseValue * static_cast<float>(level) + _offset; }

    void Fields(Archive& archive) {
        archive("_name", _name);
        archive("_baseValue", _baseValue);
        archive("_offset", _offset);
        archive("_effect", _effect);
        archive("_affectAll", _affectAll);
    }

private:
    std::string _name;
    float _baseValue = 0;
    float _offset = 0;
    EPowerupEffect _effect = EPowerupEffect::Income;
    bool _affectAll = false;
};

} // namespace Pellory
