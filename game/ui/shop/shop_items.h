#pragma once

#include "game/ui/shop/shop_item_base.h"

// The items that are always on the shop's shelves.
namespace Pellory {

/// Gems for money.
class ShopItemGem final : public ShopItemBase {
public:
    void Buy() override { TapAndBuy(EPurchaseType::Money); }
};

/// Gems and chests together, for money.
class ShopItemBigDeal final : public ShopItemBase {
public:
    void Buy() override { TapAndBuy(EPurchaseType::Money); }
};

/// A chest for gems.
class ShopItemChestByGem final : public ShopItemBase {
public:
    void Buy() override { TapAndBuy(EPurchaseType::Gem); }
};

/// The removal of ads, for money.
class ShopItemNoAd final : public ShopItemBase {
public:
    void Buy() override;
};

/// Some hours of the restaurant's income, for gems.
class ShopItemCoin final : public ShopItemBase {
public:
    void Buy() override { TapAndBuy(EPurchaseType::Gem); }
    void OnShow() override;

private:
    void Configure(const JsonView& settings) override;

    Label* _hoursLabel = nullptr;
    Label* _coinAmountLabel = nullptr;
};

} // namespace Pellory
