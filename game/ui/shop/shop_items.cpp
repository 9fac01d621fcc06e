#include "game/ui/shop/shop_items.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {
namespace {

constexpr std::string_view HOURS_TERM = "Shop_Hours";

} // namespace

void ShopItemNoAd::Buy() {
    AnalyticExtension::CustomEvent(Analytic(), AnalyticKeys::CreateShopKeyForNoAd(Sku(), AnalyticKeys::TAP));
    ShopService().BuyWithMoney(PackName());
}

void ShopItemCoin::Configure(const JsonView& settings) {
    ShopItemBase::Configure(settings);
    _hoursLabel = Part<Label>("hours/label");
    _coinAmountLabel = Part<Label>("coinAmount/label");
}

void ShopItemCoin::OnShow() {
    ShopItemBase::OnShow();
    const int hours = FindLine(IShopService::CoinCurrencyId()).Quantity();
    _hoursLabel->SetText(StringExtension::ToCachNumberString(hours) + Localize().GetTermTranslation(HOURS_TERM));
    _coinAmountLabel->SetText(ShopService().GetCoinValueOfShopItem(hours).ToString());
}

} // namespace Pellory
