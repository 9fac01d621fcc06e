/*
 * Draws a pack from the catalogue entry named in its settings, and buys under that same name.
 * Configure reads the name and finds the parts, Initialization fetches the services and sets the
 * price, and OnShow then fills in the contents. The buy button calls the subclass's Buy, for which
 * TapAndBuy does the reporting and the purchase.
 */
#include "game/ui/shop/shop_item_base.h"

#include "engine/ui/button.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {

void ShopItemBase::Configure(const JsonView& settings) {
    _packName = settings.Get<std::string>("packName");
    _priceLabel = Part<Label>("buyButton/label");
    _gemAmountLabel = OptionalPart<Label>("gemAmount/label");
    _chestCountLabel = OptionalPart<Label>("chestCount/label");
    _offerNameLabel = OptionalPart<Label>("hero/label");
    // ShowContents tests the picture alone before it writes both, so a template with
    // "hero/picture" must have "hero/label" as well.
    _heroImage = OptionalPart<Image>("hero/picture");
    Part<Button>("buyButton")->Clicked.Add({this, &ShopItemBase::Buy});
}

void ShopItemBase::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_shopService, _localize, _analytic, _chestService, _gameplayService);
    RefreshPrice();
}

void ShopItemBase::OnShow() {
    // The price text is not renewed here; that takes RefreshPrice, which reads the sku and the
    // price together.
    _sku = _shopService->GetShopItemSkuByName(_packName);
    ShowContents();
}

void ShopItemBase::RefreshPrice() {
    _sku = _shopService->GetShopItemSkuByName(_packName);
    _priceLabel->SetText(_shopService->GetShopItemPriceString(_packName));
}

bool ShopItemBase::IsInFestival() const {
    return _gameplayService->CurrentGameplayType() == EGamplayType::Festival;
}

PackContents ShopItemBase::Items() const {
    return _shopService->GetPurchaseItemsData(_packName);
}

void ShopItemBase::ShowContents() {
    using StringExtension::ToCachNumberString;
    if (_gemAmountLabel) {
        _gemAmountLabel->SetText(ToCachNumberString(FindLine(IShopService::GemCurrencyId()).Quantity()));
    }
    if (_chestCountLabel) {
        // Only the first chest line counts: a pack with chest lines of 1 and 3 shows 1.
        _chestCountLabel->SetText(ToCachNumberString(FindLine(IShopService::ChestCurrencyIdPrefix()).Quantity()));
    }
    const std::string heroName =
        _shopService->GetHeroNameFromCurrencyId(FindLine(IShopService::HeroCurrencyIdPrefix()).CurrnecyId());
    // Without a picture in the template the hero is not looked up at all. A hero that is not found
    // leaves the picture and the name as they were.
    if (const HeroChestCartBaseData* hero = _heroImage ? _chestService->FindHeroByName(heroName) : nullptr) {
        _heroImage->SetSprite(hero->PowerUpSprite());
        _offerNameLabel->SetText(_localize->GetTermTranslation(hero->LocalizeNameKey()));
    }
}

VendorCurrencyItem ShopItemBase::FindLine(std::string_view idPrefix) const {
    for (const VendorCurrencyItem& line : Items()) {
        // A full id works as a prefix too, which is how the gem line is found. The first match in
        // pack order wins, and it is returned by value, so the result does not depend on the list
        // it came from.
        if (line.CurrnecyId().starts_with(idPrefix)) {
            return line;
        }
    }
    return {};
}

void ShopItemBase::TapAndBuy(EPurchaseType purchaseType) {
    // Reported before the purchase starts, so a purchase that then fails still counts as a tap.
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateShopKey(_sku, AnalyticKeys::TAP, purchaseType));
    // Each type other than Money is bought with gems.
    if (purchaseType == EPurchaseType::Money) {
        _shopService->BuyWithMoney(_packName);
    } else {
        _shopService->BuyWithGem(_packName);
    }
}

} // namespace Pellory
