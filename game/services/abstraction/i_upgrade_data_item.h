#pragma once

#include <string>

#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_upgrade_type.h"

namespace Pellory {

/// One entry of a restaurant's upgrade list, bought once with coins, gems or an ad.
class IUpgradeDataItem {
public:
    virtual ~IUpgradeDataItem() = default;

    virtual const std::string& ItemSprite() const = 0;
    virtual CurrencyCarrier Price() const = 0;
    virtual int GemPrice() const = 0;
    virtual EUpgradeType UpgradeType() const = 0;
    /// In the current language.
    virtual std::string Description() const = 0;
    /// Untranslated, for analytics.
    virtual const std::string& Title() const = 0;
    virtual const std::string& LocalizeTitleKey() const = 0;
    /// The effect alone; buy through `IUpgradeService::ApplyUpgrade`, which also records it.
    virtual void ApplyUpgrade() const = 0;
    virtual float Value() const = 0;
    virtual bool BuyWithWatchAd() const = 0;
    virtual bool BuyWithGem() const = 0;
};

} // namespace Pellory
