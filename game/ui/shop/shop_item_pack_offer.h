#pragma once

#include "framework/core/task/i_update_task.h"
#include "game/data/common/e_pack_offers_types.h"
#include "game/ui/shop/shop_item_base.h"

namespace Pellory {

class IPackOffersService;

/// A timed offer: its price follows the pack's state, and it counts down while its screen is open.
class ShopItemPackOfferBase : public ShopItemBase {
public:
    EPackOffersTypes OfferType() const { return _offerType; }

    void Buy() override { TapAndBuy(EPurchaseType::Money); }
    void Initialization(IServiceProvider& serviceProvider) override;
    void OnShow() override;
    void OnClose() override;

protected:
    explicit ShopItemPackOfferBase(EPackOffersTypes offerType) : _offerType(offerType) {}

    void Configure(const JsonView& settings) override;

private:
    void UpdateTimer();

    EPackOffersTypes _offerType;
    SceneObject* _timer = nullptr;
    Label* _timerLabel = nullptr;
    IUpdateTask* _updateTask = nullptr;
    IPackOffersService* _packOffersService = nullptr;
    bool _isCountingDown = false;
};

/// A hero and gems.
class ShopItemPackOfferStarter final : public ShopItemPackOfferBase {
public:
    ShopItemPackOfferStarter() : ShopItemPackOfferBase(EPackOffersTypes::Starter) {}
};

/// A hero, gems and chests.
class ShopItemPackOfferPremium final : public ShopItemPackOfferBase {
public:
    ShopItemPackOfferPremium() : ShopItemPackOfferBase(EPackOffersTypes::Premium) {}
};

/// A hero, gems and the removal of ads.
class ShopItemPackOfferMega final : public ShopItemPackOfferBase {
public:
    ShopItemPackOfferMega() : ShopItemPackOfferBase(EPackOffersTypes::Mega) {}
};

/// New heroes, the slots to put them in, and some hours of income.
class ShopItemPackOfferSuper final : public ShopItemPackOfferBase {
public:
    ShopItemPackOfferSuper() : ShopItemPackOfferBase(EPackOffersTypes::Super) {}

    void OnShow() override;

private:
    void Configure(const JsonView& settings) override;

    Label* _coinDescriptionLabel = nullptr;
};

} // namespace Pellory
