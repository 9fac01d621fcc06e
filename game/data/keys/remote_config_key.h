/*
 * Builds the names of the remotely tuned values from one list; it holds only the names, with no
 * default values or types.
 */
#pragma once

#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_REMOTE_KEYS(KEY, KEY_AS) \
    KEY(PowerUp2xTime) \
    KEY(GemCardPower) \
    KEY(GemCardBase) \
    KEY(CardPower) \
    KEY(CardBFactor) \
    KEY(InvestorSpeedOfferWorkerMulti) \
    KEY(InvestorSpeedOfferCustomerSMulti) \
    KEY(InvestorSpeedOfferTime) \
    KEY(InvestorIncomeOfferEffect) \
    KEY(InvestorIncomeOfferTime) \
    KEY(InvestorGemOfferMaxGem) \
    KEY(InvestorCoinOfferMulti) \
    KEY(InvestorVisibleInterval) \
    KEY(InvestorShowInterval) \
    KEY(InvestorSpeedOfferFoodmakerMulti) \
    KEY(CoinTimeWrapFactor) \
    KEY(IsShowInterstitialAdEnable) \
    KEY(IsTutorialDarkPanelEnabled) \
    KEY(LevelOneBaseSpeed) \
    KEY(CheatEnable) \
    KEY(IdleCoinMulti) \
    KEY(RewardedAdOnRenovate) \
    KEY_AS(IsEventMonetizeGemBased, "isEventMonetizeGemBased") \
    KEY(PersecIncomeFactor) \
    KEY_AS(FocusOnProgression, "focus_on_progression")
// clang-format on

/// Keys of the values that can be tuned remotely.
namespace Pellory::RemoteConfigKey {

// Two texts differ from their constants: IsEventMonetizeGemBased holds "isEventMonetizeGemBased",
// with a small first letter, and FocusOnProgression holds "focus_on_progression". Key texts
// compare by case, so correcting the spelling on this side alone would ask for a different key.
PELLORY_KEY_TABLE(PELLORY_REMOTE_KEYS)

} // namespace Pellory::RemoteConfigKey
