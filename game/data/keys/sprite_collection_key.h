#pragma once

#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_SPRITE_KEYS(KEY, KEY_AS) \
    KEY(MyLeaderboardItem) \
    KEY_AS(GoldenSpriteInLeaderboard, "GoldenItem") \
    KEY_AS(SilverSpriteInLeaderboard, "SilverItem") \
    KEY_AS(BronzeSpriteInLeaderboard, "BronzeItem") \
    KEY_AS(NotTopSpriteInLeaderboard, "NotTopItem") \
    KEY_AS(GoldenCupSpriteInLeaderboard, "GoldenCup") \
    KEY_AS(SilverCupSpriteInLeaderboard, "SilverCup") \
    KEY_AS(BronzeCupSpriteInLeaderboard, "BronzeCup") \
    KEY_AS(NotTopCupSpriteInLeaderboard, "NotTopCup") \
    KEY_AS(WavesSpriteCollection, "WaveSprites") \
    KEY(FestivalBanner) \
    KEY(Gem) \
    KEY(Coin) \
    KEY(AddHero) \
    KEY(HeroNotUnlocked)
// clang-format on

/// Names of the persistent sprites, and of one sprite collection: the waves.
namespace Pellory::SpriteCollectionKey {

PELLORY_KEY_TABLE(PELLORY_SPRITE_KEYS)

} // namespace Pellory::SpriteCollectionKey
