#pragma once

#include "engine/ui/button.h"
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

/// Some hours of the restaurant's income, for gems. While they are worth nothing, it says so and cannot be bought.
class ShopItemCoin final : public ShopItemBase {
public:
    void Buy() override { TapAndBuy(EPurchaseType::Gem); }
    void OnShow() override;

private:
    void Configure(const JsonView& settings) override;
    /// The income can change while the shop is open, so the worth is looked at again now and then.
    void Update() override;
    void ShowWorth();

    Label* _hoursLabel = nullptr;
    Label* _coinAmountLabel = nullptr;
    SceneObject* _coinAmount = nullptr;
    SceneObject* _noIncome = nullptr;
    Button* _buyButton = nullptr;
    int _hours = 0;
    float _sinceLook = 0.0f;
};

} // namespace Pellory
