#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/vendor/vendor_currency_item.h"
#include "game/data/common/e_purchase_type.h"

namespace Pellory {

class IChestService;
class IGameplayService;
class IShopService;

/// Shows one pack of the catalogue and starts its purchase. Granting it is the shop manager's work.
/// The parts "gemAmount", "chestCount" and "hero" are filled in from the pack where the template has them.
class ShopItemBase : public Behaviour {
public:
    const std::string& PackName() const { return _packName; }
    const std::string& Sku() const { return _sku; }
    Label& PriceLabel() const { return *_priceLabel; }
    bool IsInFestival() const;
    PackContents Items() const;

    virtual void Buy() = 0;
    virtual void Initialization(IServiceProvider& serviceProvider);
    /// Also called, with no OnClose in between, each time a dialog on top of the screen goes away.
    virtual void OnShow();
    virtual void OnClose() {}

protected:
    void Configure(const JsonView& settings) override;

    IShopService& ShopService() const { return *_shopService; }
    ILocalize& Localize() const { return *_localize; }
    IAnalytic& Analytic() const { return *_analytic; }

    /// The pack's first line whose id starts like this; an empty line when it has none.
    VendorCurrencyItem FindLine(std::string_view idPrefix) const;
    void RefreshPrice();
    /// Reports the tap, then buys with money or gems.
    void TapAndBuy(EPurchaseType purchaseType);

private:
    void ShowContents();

    std::string _packName;
    std::string _sku;
    Label* _priceLabel = nullptr;
    Label* _gemAmountLabel = nullptr;
    Label* _chestCountLabel = nullptr;
    Label* _offerNameLabel = nullptr;
    Image* _heroImage = nullptr;

    IShopService* _shopService = nullptr;
    ILocalize* _localize = nullptr;
    IAnalytic* _analytic = nullptr;
    IChestService* _chestService = nullptr;
    IGameplayService* _gameplayService = nullptr;
};

} // namespace Pellory
