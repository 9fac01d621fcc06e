/*
 * Runs the popup that raises a food maker's level, once per press and then repeatedly while the
 * button is held. SetData loads the level, price and stars of one food type; a successful
 * TryUpgrade pays and calls SetData again, so the next attempt is checked against the new price.
 * Coin events recolour the button in between, and star events pay gems and may bring an ad. A hold
 * consists of a delay and then a loop, and StopHolding ends both on release, hiding and closing.
 */
#include "game/ui/popups/food_maker_upgrade_screen.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/ui/popups/star_progress.h"
#include "game/ui/widgets/reminder_marker.h"

namespace Pellory {

namespace {

// A press upgrades at once; after 0.35 seconds of holding, a loop with an interval of 0.1 seconds
// takes over.
constexpr float UPGRADE_DELAY_TIME = 0.35f;
constexpr float UPGRADE_REPEAT_TIME = 0.1f;
constexpr int REPORTED_LEVEL_STEP = 5;

/// To the hundredth, which hides the float noise that percentage reductions leave behind.
std::string SecondsText(float seconds) {
    // For example, 1.7999998 becomes about 180 after scaling and rounding, and is printed as 1.8.
    return fmt::format("{}", std::round(seconds * 100.0f) / 100.0f);
}

} // namespace

void FoodMakerUpgradeScreen::Configure(const JsonView& settings) {
    StationPopup::Configure(settings);
    _foodImage = Part<Image>("foodImage");
    _buttonImage = Part<Image>("upgradeButton");
    _costIcon = Part("costIcon");
    _costLabel = Part<Label>("costLabel");
    _upgradeLabel = Part<Label>("upgradeLabel");
    _incomeLabel = Part<Label>("incomeLabel");
    _speedLabel = Part<Label>("speedLabel");
    _foodNameLabel = Part<Label>("foodNameLabel");
    _currentLevel = Part<Label>("currentLevel");
    _levelLabelAnimation = Part<Animation>("currentLevel");
    _starProgress = Part<StarProgress>("panel");
    _reminder = Part<ReminderMarker>("reminder");
}

void FoodMakerUpgradeScreen::OnInitialized() {
    StationPopup::OnInitialized();
    ServiceProvider()->SetProperties(_upgradeService, _currencyService, _event, _analytic, _audioEffect,
                                     _restaurantsService, _foodService, _advertiseService, _levelService,
                                     _userInterfaceService, _localize, _timerTask, _taskRunner);
    ListenToEvent<EEventType::OnCoinValueChanged>(*_event, {this, &FoodMakerUpgradeScreen::OnCoinValueChanged});
    ListenToEvent<EEventType::OnFoodCreatorStarChanged>(*_event, {this, &FoodMakerUpgradeScreen::OnStarChanged});

    Button& upgradeButton = *Part<Button>("upgradeButton");
    // Bound to press and release instead of a click, because a hold must be known from its start
    // to its end.
    upgradeButton.Pressed.Add({this, &FoodMakerUpgradeScreen::OnPressed});
    upgradeButton.Released.Add({this, &FoodMakerUpgradeScreen::StopHolding});

    const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData();
    // The level data can be null, and then no reminder is added.
    if (level && level->HasReminder(EReminderType::UpgradeFoodmakerScreen)) {
        ServiceProvider()->GetRequiredService<IReminderService>().AddReminder(EReminderType::UpgradeFoodmakerScreen,
                                                                              *this, _currentFoodType);
    }
}

void FoodMakerUpgradeScreen::OnShow(Action<> onClose, bool showAnimation) {
    StationPopup::OnShow(std::move(onClose), showAnimation);
    // SetData announces the screen only while this is set, and OnPressed starts no repeat without
    // it.
    _isOnTop = true;
}

void FoodMakerUpgradeScreen::OnHide(bool isDeactivate, float delay) {
    StationPopup::OnHide(isDeactivate, delay);
    _isOnTop = false;
    // Without this, a repeat begun before the popup was hidden could go on buying levels.
    StopHolding();
}

void FoodMakerUpgradeScreen::OnClose(float delay) {
    _isOnTop = false;
    StationPopup::OnClose(delay);
    StopHolding();
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

void FoodMakerUpgradeScreen::ShowReminder() {
    _reminder->Show();
}

void FoodMakerUpgradeScreen::HideReminder() {
    _reminder->Hide();
}

SceneObject& FoodMakerUpgradeScreen::ButtonTransform() const {
    return _buttonImage->Object();
}

// Serves both the opening of the popup and the refresh after each upgrade; isUpgrade tells them
// apart, choosing the sound and whether a celebration is cut short.
void FoodMakerUpgradeScreen::SetData(EFoodType currentFoodType, Vector2 worldPosition, bool isUpgrade) {
    // An upgrade can earn a star whose celebration should play on, so only a fresh opening stops
    // it.
    if (!isUpgrade) {
        _starProgress->StopCelebrating();
    }
    _audioEffect->PlayEffect(isUpgrade ? AudioKey::Click : AudioKey::PopupOpen);
    if (_isOnTop) {
        BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    }

    _currentFoodType = currentFoodType;
    const int level = _upgradeService->GetFoodMakerLevel(currentFoodType);
    _isMaxLevel = level >= _upgradeService->FoodCreatorMaxLevel();
    _currentCost = _upgradeService->GetFoodMakerUpgradePrice(currentFoodType);

    _foodImage->SetSprite(_foodService->GetFoodSprite(currentFoodType));
    // Set before RefreshTexts, which does nothing without it. The level limit and the cost are
    // also read there, so they are stored first.
    _hasData = true;
    RefreshTexts();
    _incomeLabel->SetText(_restaurantsService->GetFoodPrice(currentFoodType).ToString());
    _speedLabel->SetText(SecondsText(_restaurantsService->GetFoodMakerCreateTime(currentFoodType)));
    _costIcon->SetActive(!_isMaxLevel);
    _upgradeLabel->SetActive(!_isMaxLevel);
    // At the top level there is no next level to fill towards, so the bar is simply full.
    _starProgress->Show(_upgradeService->GetFoodMakerStars(currentFoodType), _upgradeService->GetMaxStar(),
                        _isMaxLevel ? 1.0f : _upgradeService->LevelFillPercent(currentFoodType));
    // The price may have changed although the wallet has not, so the colours are worked out again
    // here.
    OnCoinValueChanged(_currencyService->CoinCount());
    Follow(worldPosition);
    // Requested ahead of need, since ShowInterstitialIfDue shows an ad only if one is already
    // available.
    _advertiseService->LoadInterstitialAd();
}

void FoodMakerUpgradeScreen::RefreshTexts() {
    if (!_hasData) {
        return;
    }
    _foodNameLabel->SetText(_localize->GetTermTranslation(LocalizeKey::FoodMakerName(_currentFoodType)));
    _currentLevel->SetText(fmt::format("{} {}", _localize->GetTermTranslation(LocalizeKey::Level),
                                       _upgradeService->GetFoodMakerLevel(_currentFoodType)));
    _costLabel->SetText(_isMaxLevel ? _localize->GetTermTranslation(LocalizeKey::MaxLevel) : _currentCost.ToString());
}

void FoodMakerUpgradeScreen::OnCoinValueChanged(const CoinCurrency& wallet) {
    // At the top level nothing is for sale, so the button stays grey however full the wallet is.
    const bool isAffordable = !_isMaxLevel && wallet.IsGreaterAndEqual(_currentCost);
    const IUserInterfaceService& colors = *_userInterfaceService;
    _costLabel->SetColor(isAffordable ? colors.UpgradeButtonTextEnableColor() : colors.UpgradeButtonCostDisableColor());
    _upgradeLabel->SetColor(isAffordable ? colors.UpgradeButtonTextEnableColor()
                                         : colors.UpgradeButtonLabelDisableColor());
    _buttonImage->SetGreyscale(!isAffordable);
}

void FoodMakerUpgradeScreen::OnPressed() {
    // Ends whatever an earlier press left running and clears the refusal flag, so this press can
    // show its own toast.
    StopHolding();
    TryUpgrade();
    // The upgrade itself may have closed the popup.
    if (_isOnTop) {
        _repeatDelay = _taskRunner->StartDelayTask(UPGRADE_DELAY_TIME, {this, &FoodMakerUpgradeScreen::StartRepeat});
    }
}

void FoodMakerUpgradeScreen::StartRepeat() {
    _timerTask->StartLoopTimerTask({this, &FoodMakerUpgradeScreen::TryUpgrade}, UPGRADE_REPEAT_TIME);
}

void FoodMakerUpgradeScreen::StopHolding() {
    _firstFailUpgradeToastShowed = false;
    // The handle is emptied as it is handed over, so a second call does not stop the same task
    // again.
    _taskRunner->StopCoroutineTask(std::exchange(_repeatDelay, {}));
    _timerTask->StopLoopTimerTask({this, &FoodMakerUpgradeScreen::TryUpgrade});
}

// Called directly by a press and then by the loop, so the level limit and the coins are checked
// afresh for each single level.
void FoodMakerUpgradeScreen::TryUpgrade() {
    if (_isMaxLevel || !_currencyService->HaveCoin(_currentCost)) {
        RefuseUpgrade();
        return;
    }
    _upgradeService->UpgradeFoodMaker(_currentFoodType);
    // Must come before SetData, which overwrites the current cost with the next level's price; the
    // other way round, the player would pay the wrong amount.
    _currencyService->RemoveCoin(_currentCost);
    SetData(_currentFoodType, LastPoint(), true);
    _levelLabelAnimation->Play();
    ReportUpgrade();
}

void FoodMakerUpgradeScreen::RefuseUpgrade() {
    // One sound and one toast per hold: later refusals return here until StopHolding clears the
    // flag.
    if (std::exchange(_firstFailUpgradeToastShowed, true)) {
        return;
    }
    _audioEffect->PlayEffect(AudioKey::DisableNoCoin);
    ToastExtension::ShowLocalizedToast(*ToastNotification(),
                                       _isMaxLevel ? LocalizeKey::Max_Level : LocalizeKey::NoCoin);
    _timerTask->StopLoopTimerTask({this, &FoodMakerUpgradeScreen::TryUpgrade});
}

void FoodMakerUpgradeScreen::ReportUpgrade() const {
    const std::string_view food = EnumName(_currentFoodType);
    const int levelIndex = _restaurantsService->ActiveLevelIndex();
    // The level is read after the upgrade, so this event goes out on reaching 5, 10, 15 and so on,
    // while the one below is sent for each upgrade.
    if (_upgradeService->GetFoodMakerLevel(_currentFoodType) % REPORTED_LEVEL_STEP == 0) {
        AnalyticExtension::CustomEvent(*_analytic,
                                       AnalyticKeys::CreateKey(AnalyticKeys::PRODUCT_UPGRADE, food, levelIndex));
    }
    AnalyticExtension::CustomEvent(*_analytic,
                                   AnalyticKeys::CreateKey(AnalyticKeys::PRODUCT_UPGRADE_FOOD_MAKER, levelIndex),
                                   "level", std::to_string(_upgradeService->AllUpgradesSum()), "foodMaker", food);
}

void FoodMakerUpgradeScreen::OnStarChanged(EFoodType foodType, int starIndex, bool addDevice) {
    // The event carries the food type that gained the star; only the one this popup shows is
    // rewarded here.
    if (foodType != _currentFoodType) {
        return;
    }
    // Star indexes start at 0, so the first star pays 1 gem and the third pays 3.
    const int gemCount = starIndex + 1;
    _currencyService->AddGem(gemCount);
    BroadcastEvent<EEventType::AddGemAnimation>(*_event, gemCount);
    AnalyticExtension::CustomEvent(*_analytic,
                                   AnalyticKeys::CreateKey(AnalyticKeys::PRODUCT_STAR_UP, EnumName(foodType),
                                                           _restaurantsService->ActiveLevelIndex()));
    ShowInterstitialIfDue(starIndex);
    _starProgress->Celebrate(addDevice);
}

void FoodMakerUpgradeScreen::ShowInterstitialIfDue(int starIndex) {
    // With a maximum of 5 stars the indexes run from 0 to 4, and this holds for index 3, the
    // fourth star.
    const bool isLastButOne = starIndex == _upgradeService->GetMaxStar() - 2;
    const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData();
    // The level at index 0 shows no ad here, and neither does a level without configuration data
    // or one whose configuration does not allow it.
    if (isLastButOne && _advertiseService->IsInterstitialAvailable() && _levelService->ActiveLevelIndex() > 0 &&
        level && level->HasInterstitialAdDuringLevel()) {
        AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::IT_FINISH);
        _advertiseService->ShowInterstitialAd(AnalyticKeys::PRODUCT_STAR_UP);
    }
}

} // namespace Pellory
