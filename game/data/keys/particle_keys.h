/*
 * Builds the particle effect names from one list, with constants in capitals and texts in the
 * mixed case of the effect names.
 */
#pragma once

#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_PARTICLE_KEYS(KEY, KEY_AS) \
    KEY_AS(INVESTOR_BOOSTER_SPEED_PARTICLE_START, "InvestorBoosterSpeedParticleStart") \
    KEY_AS(INVESTOR_BOOSTER_INCOME_PARTICLE_START, "InvestorBoosterIncomeParticleStart") \
    KEY_AS(INVESTOR_GEM_PARTICLE_START, "InvestorGemParticleStart") \
    KEY_AS(INVESTOR_GOLD_PARTICLE_START, "InvestorGoldParticleStart") \
    KEY_AS(INVESTOR_BOOST_INCOME_PARTICLE_LOOP, "InvestorBoostIncomeParticleLoop") \
    KEY_AS(INVESTOR_BOOST_SPEED_PARTICLE_LOOP, "InvestorBoostSpeedParticleLoop") \
    KEY_AS(INVESTOR_GEM_PARTICLE_LOOP, "InvestorGemParticleLoop") \
    KEY_AS(INVESTOR_GOLD_PARTICLE_LOOP, "InvestorGoldParticleLoop") \
    KEY_AS(START_PARTICLE, "StartParticle") \
    KEY_AS(COIN_PARTICLE, "CoinParticle") \
    KEY_AS(CHANGE_CHARACTER_PARTICLE, "ChangeCharacterParticle")
// clang-format on

/// Names of the particle effects.
namespace Pellory::ParticleKeys {

// The start and loop names of a booster differ in more than their ending:
// "InvestorBoosterSpeedParticleStart" goes with "InvestorBoostSpeedParticleLoop". One cannot be
// made from the other by swapping "Start" for "Loop", which does work for the gem and gold pairs.
PELLORY_KEY_TABLE(PELLORY_PARTICLE_KEYS)

} // namespace Pellory::ParticleKeys
