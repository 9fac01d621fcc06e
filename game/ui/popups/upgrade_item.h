/*
 * Offers one upgrade for sale in a list row that a pool lends out again and again. Initialize
 * collects the services, OnPopOut starts the event listeners, SetData fills in an item, and
 * OnPushBack stops the listeners and drops the item. In between, a tap on the visible button leads
 * through one of the purchase methods to Redeem, and the callback given to SetData tells the owner
 * that the row has gone.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/pellory.h"

namespace Orvane {
class Button;
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class AdCooldown;
class AdMarks;
class CoinCurrency;
class IAdvertiseService;
class ICurrencyService;
class IEconomyService;
class IGameplayService;
class ILevelService;
class ITimeService;
class IUpgradeDataItem;
class IUpgradeService;

/// A row of the upgrade list, bought with coins, gems or an ad.
class UpgradeItem final : public Behaviour, public IPoolable, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "UpgradeItem";

    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    // Listening starts before SetData has supplied an item, which is why the handlers that read
    // the item check it for null.
    void OnPopOut() override { SetListening(true); }
    void OnPushBack() override;

    void SetParent(SceneObject& itemRoot) const;
    /// `index` is the item's place in the level's whole list.
    void SetData(const IUpgradeDataItem& upgradeDataItem, int index, Action<UpgradeItem&> onItemRemoved);
    // Gives the coin button even when the row is paid for with gems or an ad and that button is
    // inactive.
    SceneObject& UpgradeButtonPoint() const;

private:
    // Decides which of the three purchase buttons is active; the other two are switched off.
    enum class EPayment { Coin, Gem, Ad };

    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    EPayment Payment() const;
    void CheckButtons();
    void RefreshAdMarks();
    // Which item was upgraded does not matter, as any purchase may change what this row can offer.
    void OnGameItemUpgraded(const IUpgradeDataItem&) { CheckButtons(); }
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void OnGemAmountChange(int gemCount);
    void ShowAffordable(const Button& button, Label& price, bool isAffordable) const;

    void BuyWithCoin();
    void BuyWithGem();
    void BuyWithAd();
    void OnAdDone(bool completelySeen);
    /// Leaves the list and applies the upgrade.
    void Redeem();
    void ReportPurchase(const IUpgradeDataItem& item, std::string_view price) const;

    Image* _image = nullptr;
    Label* _titleLabel = nullptr;
    Label* _descriptionLabel = nullptr;
    Label* _gemPriceLabel = nullptr;
    Label* _coinPriceLabel = nullptr;
    Button* _upgradeWithCoinButton = nullptr;
    Button* _upgradeWithAdvButton = nullptr;
    Button* _upgradeWithGemButton = nullptr;
    AdMarks* _adMarks = nullptr;
    AdCooldown* _cooldown = nullptr;
    // Colours of the price text, read from the settings: this one for a price the player can pay,
    // the next for one that is out of reach.
    Color _upgradeButtonTextEnableColor;
    Color _upgradeButtonTextDisableColor;

    IUpgradeService* _upgradeService = nullptr;
    ILevelService* _levelService = nullptr;
    IPool* _pool = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IToast* _toast = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IEconomyService* _economyService = nullptr;
    ITimeService* _timeService = nullptr;
    ILocalize* _localize = nullptr;

    /// Null while the row is in its pool.
    const IUpgradeDataItem* _upgradeDataItem = nullptr;
    int _index = 0;
    /// An ad row whose earlier rows are not all bought.
    bool _isAdRowWaiting = false;
    // Called when the row is redeemed, but not when the screen clears its rows itself.
    Action<UpgradeItem&> _onItemRemoved;
};

} // namespace Pellory
