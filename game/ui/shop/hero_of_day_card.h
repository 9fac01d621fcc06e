/*
 * Presents a hero's cards for sale in one slot and remembers whether they were bought.
 * Initialization must come before SetUI, which relies on the services, and SetData supplies the
 * hero, the amount and the purchase state. The reward service holds the slot's payment type, gem
 * price and purchase state by card index.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/data/common/e_purchase_type.h"

namespace Pellory {

class AvailableCardsSection;
class HeroChestCartBaseData;
class IAdvertiseService;
class IHeroService;
class IPurchaseResult;
class IRewardService;
class IShopService;
class IUserInterfaceService;

/// One of the day's six cards, which can be bought once: for an ad, for gems or for money.
class HeroOfDayCard final : public Behaviour {
public:
    int CardIndex() const { return _cardIndex; }

    // Meant to be called once, since another call would hook the event and the button again.
    void Initialization(IServiceProvider& serviceProvider);
    /// Without a hero the card hides.
    void SetData(const HeroChestCartBaseData* cardData, int cardCount, bool isPurchased);
    // Draws what SetData stored, so it has to follow each SetData.
    void SetUI();

private:
    void Configure(const JsonView& settings) override;
    void CheckPuchaseState();

    void WatchAdClicked();
    void BuyWithGemClicked();
    void BuyWithMoneyClicked();
    void OnAdSeenDone(bool completelySeen);
    void OnPurchaseSuccessful(const IPurchaseResult& purchaseResult);
    void MarkAsPurchased();
    void Grant();

    int _cardIndex = 0;
    // The shop product whose price is shown and whose purchase this card answers.
    std::string _productPackName;
    Image* _heroImage = nullptr;
    Image* _cardBgImage = nullptr;
    Label* _nameLabel = nullptr;
    Label* _countLabel = nullptr;
    Label* _gemPriceLabel = nullptr;
    Label* _moneyPriceLabel = nullptr;
    SceneObject* _isNewLabel = nullptr;
    SceneObject* _soldMark = nullptr;
    AvailableCardsSection* _availableCardsSection = nullptr;
    /// The one of the template's three that suits the purchase type, if any.
    Button* _buyButton = nullptr;

    ILocalize* _localize = nullptr;
    IHeroService* _heroService = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IToast* _toast = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    IRewardService* _rewardService = nullptr;
    IShopService* _shopService = nullptr;

    const HeroChestCartBaseData* _hero = nullptr;
    // How many of the hero's cards Grant adds.
    int _cardCount = 0;
    bool _isPurchased = false;
};

} // namespace Pellory
