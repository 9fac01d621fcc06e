/*
 * Declares the popup for the investor's gift. A caller passes the gift to SetData, which keeps its
 * own copy for the later description, payment and reports. The two buttons end in the same private
 * Grant, which differs only in whether the gift is doubled.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/resource/sprite_collection.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/chest/gift_data.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class AdCooldown;
class AdMarks;
class IAdvertiseService;
class IBoosterService;
class ICurrencyService;
class IEconomyService;
class IGameplayService;
class IGiftService;
class ILevelService;
class ITimeService;

/// The investor's gift: taken for an ad, or doubled for gems.
class InvenstorOfferScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "InvenstorOfferScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;

    void SetData(const GiftData& giftData);
    // Closes and also tells the rest of the game how the offer ended. Calling CloseSelf directly
    // would skip that event or report.
    void CloseScreen();

private:
    // Describes the stored gift again, so refreshed texts need no new SetData, which would report
    // the offer a second time.
    void RefreshTexts() override { DescribeGift(); }
    void Configure(const JsonView& settings) override;
    void DescribeGift();
    void RefreshAdMarks();
    void OnWatchAdClicked();
    void OnAdDone(bool completelySeen);
    void OnBuyWithGemClicked();
    // True for a gem purchase, false after an ad.
    void Grant(bool isDoubled);
    void ReportOffer(std::string_view key) const;

    SceneObject* _watchAdButton = nullptr;
    SceneObject* _timeBG = nullptr;
    Label* _gemCountLabel = nullptr;
    Label* _giftValueLabel = nullptr;
    Label* _headerLable = nullptr;
    Label* _multiLable = nullptr;
    Label* _timeLabel = nullptr;
    Image* _giftValueImage = nullptr;
    Image* _giftImage = nullptr;
    AdMarks* _adMarks = nullptr;
    AdCooldown* _cooldown = nullptr;

    IAdvertiseService* _advertiseService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IBoosterService* _boosterService = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
    ILevelService* _levelService = nullptr;
    IGiftService* _giftService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IEconomyService* _economyService = nullptr;
    ILocalize* _localize = nullptr;
    ITimeService* _timeService = nullptr;
    // May be null; SpriteOf then returns an empty name.
    const SpriteCollection* _giftSpritesCollection = nullptr;
    const SpriteCollection* _giftIconValueSpritesCollection = nullptr;

    GiftData _giftData;
    // Set by Grant and when the level closes, and cleared by SetData.
    bool _shouldHideInvestor = false;
};

} // namespace Pellory
