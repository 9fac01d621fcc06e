#pragma once

#include <string>

#include "game/data/common/e_powerup_effect.h"
#include "game/pellory.h"

namespace Pellory {

class ChestCardBaseData;
class IDecorationService;
class IHeroService;

/// How far a hero or decoration card has come towards its next level.
struct CardProgress {
    static CardProgress Of(const ChestCardBaseData& card, const IHeroService& heroes,
                           const IDecorationService& decorations);

    bool IsOwned() const { return level > 0; }
    /// A card that is not owned costs nothing, and still cannot be levelled.
    bool HasEnoughCards() const { return IsOwned() && count >= cost; }
    float Fill() const;
    /// "3/8"
    std::string Text() const;

    int level = 0;
    int count = 0;
    int cost = 0;
};

/// A chance as "35 %", anything else as "x 1.50".
std::string EffectAmountText(EPowerupEffect effect, float amount);

} // namespace Pellory
