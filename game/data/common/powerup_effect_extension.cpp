/*
 * Builds the localization and sprite keys of an effect from the name of its enum member. Renaming
 * a member of `EPowerupEffect` therefore changes every key made here, and the terms and sprites
 * must be renamed with it.
 */
#include "game/data/common/powerup_effect_extension.h"

#include <fmt/format.h>

namespace Pellory {
namespace {

// `Income` gives "Income" for one hero and "AllIncome" when it affects all.
std::string HeroEffectKey(EPowerupEffect effect, bool affectsAll) {
    return fmt::format("{}{}", affectsAll ? "All" : "", EnumName(effect));
}

} // namespace

std::string ILocalizeExtension::GetHeroEffectTerm(const ILocalize& localize, EPowerupEffect effect, bool affectsAll) {
    return localize.GetTermTranslation(HeroEffectKey(effect, affectsAll));
}

std::string ILocalizeExtension::GetHeroEffectTermOnPackCard(const ILocalize& localize, EPowerupEffect effect,
                                                            bool affectsAll) {
    return localize.GetTermTranslation(HeroEffectKey(effect, affectsAll) + "_PackCardDesc");
}

// The key is the bare name, so a decoration shares its term with a hero effect that does not
// affect all.
std::string ILocalizeExtension::GetDecorationPowerupTerm(const ILocalize& localize, EPowerupEffect effect) {
    return localize.GetTermTranslation(EnumName(effect));
}

std::string SpriteDatabaseExtension::GetPersistSprite(const ISpriteDatabase& spriteDatabase,
                                                      EPowerupEffect powerupEffect) {
    return spriteDatabase.GetPersistSprite(fmt::format("{}_Effect", EnumName(powerupEffect)));
}

} // namespace Pellory
