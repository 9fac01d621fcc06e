/*
 * Runs the stations of one food type from purchase to use. Configure collects the stations and
 * icon parts, Initialization fetches the services and badge sprites, and Setup then brings out
 * what is already bought and starts listening to events, so they have to run in that order. A new
 * purchase places a gift box at the next station in the list, and opening a box unlocks a station
 * and registers it with the food service. _deviceCount and _giftBoxCount carry this progress, and
 * RefreshIcon redraws the icon, level and badge from them.
 */
#include "game/scene/production/food_maker_group.h"

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/scene/production/food_maker.h"
#include "game/scene/production/gift_box.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/ui/popups/food_maker_unlock_screen.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"
#include "game/ui/widgets/sprite_button.h"

namespace Pellory {
namespace {

// Positions in the DeviceAlertIcons collection, so they must match the order of the sprites there.
constexpr int UPGRADE_INDEX = 0;
constexpr int ADD_INDEX = 1;
constexpr float LOCKED_ICON_ALPHA = 0.66f;
// Added to the icon's position to anchor the popup: an icon at (2, 1) gives the anchor (2, 1.7).
constexpr Vector2 POPUP_OFFSET{0.0f, 0.7f};

} // namespace

void FoodMakerGroup::Configure(const JsonView& settings) {
    _foodType = settings.Get<EFoodType>("foodType");
    _foodMakers = PartsIn<FoodMaker>("");
    // The front() call below needs at least one station.
    if (_foodMakers.empty()) {
        settings.Fail("a group needs a station");
    }
    _firstDevicePoint = Part("tutorialPoint");
    _icon = Part("icon");
    _iconSpriteRenderer = Part<SpriteRenderer>("icon/dish");
    _upgradeBadge = Part<SpriteRenderer>("icon/upgradeBadge");
    _levelLabel = Part<WorldText>("icon/levelLabel");
    _reminder = OptionalPart<Animation>("reminder");
    _tutorialItems = {&_foodMakers.front()->Object(), _icon};
    Part<SpriteButton>("icon")->OnClick().Add({this, &FoodMakerGroup::OnUpgradeButtonClicked});
}

void FoodMakerGroup::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_analytic, _currencyService, _event, _foodService, _levelService, _pool, _screen,
                                  _upgradeService);
    for (FoodMaker* foodMaker : _foodMakers) {
        foodMaker->Initialization(serviceProvider, _foodType);
    }
    auto& variables = serviceProvider.GetRequiredService<IVariableDatabase>();
    if (const auto* icons = variables.GetDataObject<SpriteCollection>("DeviceAlertIcons")) {
        _upgradeAlertIcon = (*icons)[UPGRADE_INDEX];
        _addAlertIcon = (*icons)[ADD_INDEX];
    }

    const RetaurantConfiguration& level = *_levelService->CurrentLevelConfigurationData();
    if (const FoodMakerBaseData* maker = level.GetFoodCreatorBaseData(_foodType)) {
        _iconSpriteRenderer->SetSprite(maker->FoodSprite());
    }
    // A level without this reminder leaves the method here, so setup that every level needs must
    // go above this check.
    if (!level.HasReminder(EReminderType::UpgradeFoodmaker)) {
        return;
    }
    // ShowReminder and HideReminder use _reminder without a check, so the group registers only
    // when the optional part exists.
    if (_reminder) {
        serviceProvider.GetRequiredService<IReminderService>().AddReminder(EReminderType::UpgradeFoodmaker, *this,
                                                                           _foodType);
    } else {
        Log::Error("_reminder is null");
    }
}

void FoodMakerGroup::Setup() {
    SetListening(true);
    const int bought = _upgradeService->GetFoodMakerDeviceCount(_foodType);
    // _deviceCount starts at 0 and UnlockDevice raises it, so the count moves along with the loop.
    // With 3 stations and 2 bought, the first two passes unlock stations 0 and 1 and the third
    // hides station 2.
    for (FoodMaker* foodMaker : _foodMakers) {
        // Hidden stations are announced as well; RegisterFoodMaker follows in UnlockDevice only
        // for those in use.
        _foodService->RegisterFoodMakerExist(*foodMaker);
        if (_deviceCount < bought) {
            UnlockDevice();
        } else {
            foodMaker->SetActive(false);
        }
    }
    // With nothing bought UnlockDevice never runs, and the icon still needs its locked look.
    RefreshIcon();
}

// Adding and removing share one list, so a listener added here for Setup is also dropped by Close.
void FoodMakerGroup::SetListening(bool isListening) {
    using Self = FoodMakerGroup;
    SetEventListener<EEventType::OnFoodCreatorStarChanged>(*_event, isListening,
                                                           {this, &Self::OnFoodCreatorStarChanged});
    SetEventListener<EEventType::OnCoinValueChanged>(*_event, isListening, {this, &Self::SetAlertNotification});
    SetEventListener<EEventType::OnDeviceUpgraded>(*_event, isListening, {this, &Self::OnDeviceUpgraded});
    SetEventListener<EEventType::OnCardsChanged>(*_event, isListening, {this, &Self::OnCardsChanged});
    SetEventListener<EEventType::OnBoosterStart>(*_event, isListening, {this, &Self::OnBoosterStart});
    SetEventListener<EEventType::OnBoosterEnd>(*_event, isListening, {this, &Self::OnBoosterEnd});
}

void FoodMakerGroup::ShowReminder() {
    _reminder->SetActive(true);
    _reminder->Play();
}

void FoodMakerGroup::HideReminder() {
    _reminder->SetActive(false);
}

void FoodMakerGroup::SetIconColorAlphaToOne() {
    _iconSpriteRenderer->SetAlpha(1.0f);
}

// Ignores other foods and star changes that bring no station. The unlock popup reaches
// OnFoodMakerUnlocked through its callback instead, without this analytic call.
void FoodMakerGroup::OnFoodCreatorStarChanged(EFoodType foodType, int, bool addDevice) {
    if (foodType == _foodType && addDevice) {
        OnFoodMakerUnlocked();
        AnalyticExtension::CustomEvent(*_analytic,
                                       AnalyticKeys::CreateKey(AnalyticKeys::PRODUCT_BOX_UNLOCK, EnumName(_foodType),
                                                               _levelService->ActiveLevelIndex()));
    }
}

// The event names no food, so the whole group updates, including stations not yet unlocked.
void FoodMakerGroup::OnCardsChanged() {
    for (FoodMaker* foodMaker : _foodMakers) {
        foodMaker->SetDecorationSprite();
    }
}

void FoodMakerGroup::OnBoosterStart(const IBooster& booster, float) {
    for (FoodMaker* foodMaker : _foodMakers) {
        foodMaker->OnBoosterStart(booster);
    }
}

void FoodMakerGroup::OnBoosterEnd(const IBooster& booster) {
    for (FoodMaker* foodMaker : _foodMakers) {
        foodMaker->OnBoosterEnd(booster);
    }
}

void FoodMakerGroup::OnUpgradeButtonClicked() {
    // One open screen is accepted; with two or more the tap does nothing.
    if (_screen->OpenScreenCount() > 1) {
        return;
    }
    const Vector2 anchor = _icon->Position() + POPUP_OFFSET;
    // A station still in its box counts as bought, so a tap at that moment leads to the upgrade
    // popup instead of offering the unlock again.
    if (IsBought()) {
        // Sent before the screen is requested, so listeners hear it even when ShowScreen returns
        // null.
        BroadcastEvent<EEventType::OpeningUpgradeScreen>(*_event, FoodMakerUpgradeScreen::SCREEN_NAME);
        if (auto* popup = _screen->ShowScreen<FoodMakerUpgradeScreen>(
                FoodMakerUpgradeScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
            popup->SetData(_foodType, anchor, false);
        }
    } else if (auto* popup = _screen->ShowScreen<FoodMakerUnlockScreen>(
                   FoodMakerUnlockScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
        popup->SetData(_foodType, _foodService->GetFoodMakerUnlockPrice(_foodType),
                       {this, &FoodMakerGroup::OnFoodMakerUnlocked}, anchor);
    }
}

// Finds the station for the new box by skipping those unlocked and those already boxed: with
// _deviceCount 1 and _giftBoxCount 1 the index is 2, the third station. A full group and a pool
// that yields no box both end in the error, with the counts unchanged.
void FoodMakerGroup::OnFoodMakerUnlocked() {
    const int index = _deviceCount + _giftBoxCount;
    GiftBox* box = index < std::ssize(_foodMakers) ? _pool->GetGameBehavior<GiftBox>(GiftBox::POOL_NAME) : nullptr;
    if (!box) {
        Log::Error("No room for station {} of {}", index + 1, EnumName(_foodType));
        return;
    }
    // Raised before RefreshIcon, which reads it through IsBought: the first purchase makes the
    // icon opaque while the box is still closed.
    ++_giftBoxCount;
    RefreshIcon();
    const FoodMaker& foodMaker = *_foodMakers[index];
    // A pooled box can carry the scale of its last use, so it takes the scale of this station's
    // box point.
    box->Object().SetLocalScale(foodMaker.BoxPoint().World().scale);
    // SetData broadcasts OnGiftBoxCreated, so it comes last, when the count, icon and scale are
    // already in place.
    box->SetData(foodMaker.BoxPoint().Position(), foodMaker.BoxOrder(), {this, &FoodMakerGroup::OnGiftBoxOpened});
}

// The box count falls before UnlockDevice raises _deviceCount, so the refresh in there sees the
// final numbers and their sum ends up unchanged.
void FoodMakerGroup::OnGiftBoxOpened() {
    --_giftBoxCount;
    UnlockDevice();
}

// Takes the station at _deviceCount and then raises it, so stations come out in list order. The
// caller must make sure one is left: Setup does so by its loop, OnGiftBoxOpened by the box counted
// earlier. The closing event also goes out for stations that Setup restores.
void FoodMakerGroup::UnlockDevice() {
    FoodMaker& foodMaker = *_foodMakers[_deviceCount++];
    foodMaker.Setup();
    _foodService->RegisterFoodMaker(foodMaker);
    RefreshIcon();
    BroadcastEvent<EEventType::OnFoodMakerBoxUnlocked>(*_event, _foodType);
}

void FoodMakerGroup::RefreshIcon() {
    _iconSpriteRenderer->SetAlpha(IsBought() ? 1.0f : LOCKED_ICON_ALPHA);
    _upgradeBadge->SetSprite(IsBought() ? _upgradeAlertIcon : _addAlertIcon);
    const int level = _upgradeService->GetFoodMakerLevel(_foodType);
    // Hides the label's parent at level 0, so everything under that parent disappears with the
    // number.
    _levelLabel->Object().Parent()->SetActive(level > 0);
    _levelLabel->SetText(StringExtension::ToCachNumberString(level));
    // The coin event arrives only on a change, so the current balance is passed in here.
    SetAlertNotification(_currencyService->CoinCount());
}

// Also listens to OnCoinValueChanged, so the badge follows the balance. It shows when the next
// purchase is affordable: at a price of 50 it is hidden with 49 coins and shown with 50.
void FoodMakerGroup::SetAlertNotification(const CoinCurrency& coins) {
    if (!IsBought()) {
        _upgradeBadge->SetActive(coins.IsGreaterAndEqual(_foodService->GetFoodMakerUnlockPrice(_foodType)));
        return;
    }
    // The level is tested first, so no upgrade price is asked for at the maximum level, where the
    // badge stays hidden whatever the balance.
    _upgradeBadge->SetActive(_upgradeService->GetFoodMakerLevel(_foodType) < _upgradeService->FoodCreatorMaxLevel() &&
                             coins.IsGreaterAndEqual(_upgradeService->GetFoodMakerUpgradePrice(_foodType)));
}

} // namespace Pellory
