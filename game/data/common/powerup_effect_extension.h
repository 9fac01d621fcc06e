/*
 * Declares the lookups that turn an effect into its translated texts and its sprite.
 */
#pragma once

#include <string>

#include "framework/core/resource/i_sprite_database.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/pellory.h"

/// What a card's effect is called, in the current language.
namespace Pellory::ILocalizeExtension {

std::string GetHeroEffectTerm(const ILocalize& localize, EPowerupEffect effect, bool affectsAll);
// Uses the same key as `GetHeroEffectTerm` with "_PackCardDesc" added, so each variant needs a
// term of its own.
std::string GetHeroEffectTermOnPackCard(const ILocalize& localize, EPowerupEffect effect, bool affectsAll);
std::string GetDecorationPowerupTerm(const ILocalize& localize, EPowerupEffect effect);

} // namespace Pellory::ILocalizeExtension

namespace Pellory::SpriteDatabaseExtension {

// `Income` asks the database for "Income_Effect".
std::string GetPersistSprite(const ISpriteDatabase& spriteDatabase, EPowerupEffect powerupEffect);

} // namespace Pellory::SpriteDatabaseExtension
