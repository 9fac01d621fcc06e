/*
 * Implements the shop items that need more than the shared tap-and-buy call. Ad removal reports a
 * tap and then buys for money; the coin item shows its worth when opened and looks at it again
 * about twice a second.
 */
#include "game/ui/shop/shop_items.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {
namespace {

constexpr std::string_view HOURS_TERM = "Shop_Hours";
constexpr float LOOK_INTERVAL = 0.5f;

} // namespace

void ShopItemNoAd::Buy() {
    AnalyticExtension::CustomEvent(Analytic(), AnalyticKeys::CreateShopKeyForNoAd(Sku(), AnalyticKeys::TAP));
    ShopService().BuyWithMoney(PackName());
}

void ShopItemCoin::Configure(const JsonView& settings) {
    ShopItemBase::Configure(settings);
    _hoursLabel = Part<Label>("hours/label");
    _coinAmount = Part("coinAmount");
    _coinAmountLabel = Part<Label>("coinAmount/label");
    _noIncome = Part("noIncome");
    _buyButton = Part<Button>("buyButton");
}

void ShopItemCoin::OnShow() {
    ShopItemBase::OnShow();
    // Kept in a field because the later looks in ShowWorth price this same number of hours.
    _hours = FindLine(IShopService::CoinCurrencyId()).Quantity();
    _hoursLabel->SetText(StringExtension::ToCachNumberString(_hours) + Localize().GetTermTranslation(HOURS_TERM));
    ShowWorth();
    SetUpdating(true);
}

void ShopItemCoin::Update() {
    // With frames of 0.25 s, the second one reaches 0.5 and triggers a look. ShowWorth resets the
    // sum, so any excess is dropped and a fresh OnShow restarts the interval.
    _sinceLook += DeltaTime();
    if (_sinceLook >= LOOK_INTERVAL) {
        ShowWorth();
    }
}

void ShopItemCoin::ShowWorth() {
    _sinceLook = 0.0f;
    const bool paysNothing = ShopService().PaysNothing(PackName());
    _coinAmount->SetActive(!paysNothing);
    _noIncome->SetActive(paysNothing);
    _buyButton->SetInteractable(!paysNothing);
    // While nothing is paid, the label keeps its old text, hidden along with its parent object.
    if (!paysNothing) {
        _coinAmountLabel->SetText(ShopService().GetCoinValueOfShopItem(_hours).ToString());
    }
}

} // namespace Pellory
