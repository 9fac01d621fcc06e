#pragma once

#include "game/data/common/currency_carrier.h"

namespace Pellory {

/// The numbers of a restaurant's economy. A remote value can overwrite any of them by field name.
class RetaurantBaseConfig {
public:
    /// The maker at position p > 0 is unlocked for `UnlockBase` x `UnlockPower` ^ p.
    int UnlockBase() const { return _unlockBase; }
    int UnlockPower() const { return _unlockPower; }
    /// A dish first sells for `IncomeBase`, times `IncomePower` x p at a position p > 0.
    int IncomeBase() const { return _incomeBase; }
    int IncomePower() const { return _incomePower; }
    /// The first level-up is priced the same way.
    int UpgradeBase() const { return _upgradeBase; }
    int UpgradePower() const { return _upgradePower; }
    /// Cooking takes `TimeOffset` + `TimeBase` x (p + 1) seconds.
    float TimeBase() const { return _timeBase; }
    float TimeOffset() const { return _timeOffset; }
    /// Both walking speeds come from a remote value instead.
    bool SpeedIsRemote() const { return _speedIsRemote; }
    int CustomerBaseSpeed() const { return _customerBaseSpeed; }
    float WorkerBaseSpeed() const { return _workerBaseSpeed; }
    float CustomerOrderTime() const { return _customerOrderTime; }
    /// Percent added to the chance of a tip by each customer who leaves none.
    float TipChanceBase() const { return _tipChanceBase; }
    float TipChanceCountFactor() const { return _tipChanceCountFactor; }
    /// A tip is this many times the best dish.
    int TipPriceMulti() const { return _tipPriceMulti; }
    /// What each level of a maker multiplies its dish and its next level by.
    float UpgradeIncomeMulti() const { return _upgradeIncomeMulti; }
    float UpgradePriceMulti() const { return _upgradePriceMulti; }
    /// Coins to hold in order to renovate.
    CurrencyCarrier CurrencyQuestAmount() const { return _currencyQuestAmount; }
    bool HasInterstitialAdDuringLevel() const { return _hasInterstitialAdDuringLevel; }

    void Fields(Archive& archive) {
        archive("_unlockBase", _unlockBase);
        archive("_unlockPower", _unlockPower);
        archive("_incomeBase", _incomeBase);
        archive("_incomePower", _incomePower);
        archive("_upgradeBase", _upgradeBase);
        archive("_upgradePower", _upgradePower);
        archive("_timeBase", _timeBase);
        archive("_timeOffset", _timeOffset);
        archive("_speedIsRemote", _speedIsRemote);
        archive("_customerBaseSpeed", _customerBaseSpeed);
        archive("_workerBaseSpeed", _workerBaseSpeed);
        archive("_customerOrderTime", _customerOrderTime);
        archive("_tipChanceBase", _tipChanceBase);
        archive("_tipChanceCountFactor", _tipChanceCountFactor);
        archive("_tipPriceMulti", _tipPriceMulti);
        archive("_upgradeIncomeMulti", _upgradeIncomeMulti);
        archive("_upgradePriceMulti", _upgradePriceMulti);
        archive("_currencyQuestAmount", _currencyQuestAmount);
        archive("_hasInterstitialAdDuringLevel", _hasInterstitialAdDuringLevel);
    }

private:
    int _unlockBase = 1;
    int _unlockPower = 1;
    int _incomeBase = 1;
    int _incomePower = 1;
    int _upgradeBase = 1;
    int _upgradePower = 1;
    float _timeBase = 1.0f;
    float _timeOffset = 1.0f;
    bool _speedIsRemote = false;
    int _customerBaseSpeed = 3;
    float _workerBaseSpeed = 3.0f;
    float _customerOrderTime = 1.0f;
    float _tipChanceBase = 0.0f;
    float _tipChanceCountFactor = 0.0f;
    int _tipPriceMulti = 1;
    float _upgradeIncomeMulti = 1.0f;
    float _upgradePriceMulti = 1.0f;
    CurrencyCarrier _currencyQuestAmount;
    bool _hasInterstitialAdDuringLevel = false;
};

} // namespace Pellory
