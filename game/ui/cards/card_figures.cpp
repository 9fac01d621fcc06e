/*
 * Reads a card's level, count and upgrade cost from the service for its kind, and turns such
 * figures into a bar's fill and into text.
 */
#include "game/ui/cards/card_figures.h"

#include <fmt/core.h>

#include "game/data/chest/chest_card_base_data.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"

namespace Pellory {

CardProgress CardProgress::Of(const ChestCardBaseData& card, const IHeroService& heroes,
                              const IDecorationService& decorations) {
    const std::string& name = card.CartName();
    if (card.AsHero()) {
        // The level is read first because the cost depends on it.
        const int level = heroes.GetCardLevel(name);
        return {level, heroes.GetCartCount(name), heroes.UpgradeHeroCartCost(level)};
    }
    const int level = decorations.GetCartLevel(name);
    return {level, decorations.GetCartCount(name), decorations.UpgradeDecorationCartCost(level)};
}

float CardProgress::Fill() const {
    if (HasEnoughCards()) {
        return 1;
    }
    // 3 of 8 cards give 0.375. A card that is not owned gets here even at cost 0, and the test
    // keeps it from dividing by zero.
    return cost > 0 ? static_cast<float>(count) / static_cast<float>(cost) : 0;
}

std::string CardProgress::Text() const {
    return fmt::format("{}/{}", count, cost);
}

std::string EffectAmountText(EPowerupEffect effect, float amount) {
    return effect == EPowerupEffect::TipChance ? fmt::format("{} %", amount) : fmt::format("x {:.2f}", amount);
}

} // namespace Pellory
