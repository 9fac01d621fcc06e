/*
 * Builds the sound effect names from one list, so that each effect has a constant to use in code
 * and an entry in ALL.
 */
#pragma once

#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_AUDIO_KEYS(KEY, KEY_AS) \
    KEY(CardShowEnd) \
    KEY(CardsShowScreen) \
    KEY(CardUpgrade) \
    KEY(ChestCommon) \
    KEY(ChestEpic) \
    KEY(ChestRare) \
    KEY(DisableNoCoin) \
    KEY(PopupOpen) \
    KEY_AS(CloseScreen, "Close") \
    KEY(Click) \
    KEY(Upgrade) \
    KEY(ADBoosterReward2) \
    KEY(RenovateComplete) \
    KEY(StartLevel) \
    KEY(BoxPop) \
    KEY(CoinFall) \
    KEY(GemCollect) \
    KEY(CustomerCoinCollect) \
    KEY(CustomerGetOrder) \
    KEY_AS(LevelCompleteLoading, "LvlCompleteLoading") \
    KEY(Tip) \
    KEY(HeroSelect)
// clang-format on

/// Names of the sound effects.
namespace Pellory::AudioKey {

// CloseScreen holds "Close" and LevelCompleteLoading holds "LvlCompleteLoading"; the other
// constants hold their own names, so renaming one of those also changes the sound name that is
// asked for.
PELLORY_KEY_TABLE(PELLORY_AUDIO_KEYS)

} // namespace Pellory::AudioKey
