#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/common/e_reminder_type.h"
#include "game/data/config/food_maker_base_data.h"
#include "game/data/config/retaurant_base_config.h"

namespace Pellory {

/// The level at which every maker of a restaurant earns one of its stars.
class StarData {
public:
    int Level() const { return _starLevel; }
    /// The star brings one more station.
    bool AddDevice() const { return _addDevice; }

    void Fields(Archive& archive) { archive.Required("_starLevel", _starLevel)("_addDevice", _addDevice); }

private:
    int _starLevel = 0;
    bool _addDevice = false;
};

/// The rules of one restaurant: its food makers, their stars and its economy.
class RetaurantConfiguration {
public:
    /// The remote value that may overwrite the economy.
    const std::string& RemoteJsonName() const { return _remoteJsonName; }
    /// Chefs cook and waiters serve; otherwise workers do both.
    bool HaveChef() const { return _haveChef; }
    float NpcScaleFactor() const { return _npcScaleFactor; }
    const std::string& RestaurantName() const { return _restaurantName; }
    /// Saved upgrades belong to this name, so no two restaurants may share it.
    const std::string& UpgradeCollectionName() const { return _upgradeCollectionName; }
    /// People walk by while every place to order is taken.
    bool HaveCrowd() const { return _haveCrowd; }
    const std::string& MusicName() const { return _musicName; }
    float CameraInitialYPosition() const { return _cameraInitialYPosition; }
    float CameraScaleOffestMobile() const { return _cameraScaleOffestMobile; }
    float CameraScaleOffestTablet() const { return _cameraScaleOffestTablet; }
    const std::string& FirstTutorialName() const { return _firstTutorialName; }
    bool HasDecoration() const { return _hasDecoration; }
    bool HasTip() const { return _hasTip; }
    bool ForceSunglassesForCustomers() const { return _forceSunglassesForCustomers; }

    /// A maker's position here decides its prices, its cooking time and its place in the saves.
    const std::vector<FoodMakerBaseData>& FoodCreatorBaseDatas() const { return _foodCreatorBaseDatas; }
    std::span<const FoodMakerBaseData> FoodCreatorDatas() const { return _foodCreatorBaseDatas; }
    /// The star steps, in rising order.
    const std::vector<StarData>& StartData() const { return _starData; }
    int StarCount() const { return static_cast<int>(_starData.size()); }
    int MaxLevel() const { return _starData.empty() ? 0 : _starData.back().Level(); }

    int UnlockBase() const { return _baseConfig.UnlockBase(); }
    int UnlockPower() const { return _baseConfig.UnlockPower(); }
    int IncomeBase() const { return _baseConfig.IncomeBase(); }
    int IncomePower() const { return _baseConfig.IncomePower(); }
    int UpgradeBase() const { return _baseConfig.UpgradeBase(); }
    int UpgradePower() const { return _baseConfig.UpgradePower(); }
    float TimeBase() const { return _baseConfig.TimeBase(); }
    float TimeOffset() const { return _baseConfig.TimeOffset(); }
    bool SpeedIsRemote() const { return _baseConfig.SpeedIsRemote(); }
    float CustomerBaseSpeed() const { return static_cast<float>(_baseConfig.CustomerBaseSpeed()); }
    float WorkerBaseSpeed() const { return _baseConfig.WorkerBaseSpeed(); }
    float CustomerOrderTime() const { return _baseConfig.CustomerOrderTime(); }
    float TipChanceBase() const { return _baseConfig.TipChanceBase(); }
    int TipPriceMulti() const { return _baseConfig.TipPriceMulti(); }
    float UpgradeIncomeMulti() const { return _baseConfig.UpgradeIncomeMulti(); }
    float UpgradePriceMulti() const { return _baseConfig.UpgradePriceMulti(); }
    CurrencyCarrier CurrencyQuestAmount() const { return _baseConfig.CurrencyQuestAmount(); }
    bool HasInterstitialAdDuringLevel() const { return _baseConfig.HasInterstitialAdDuringLevel(); }

    /// Null for a food that is not made here.
    const FoodMakerBaseData* GetFoodCreatorBaseData(EFoodType foodType) const;
    /// 0 also for a food that is not made here.
    int GetFoodCreatorIndex(EFoodType foodType) const;
    std::string_view GetCategory(EFoodType foodType) const;
    /// Seconds, before any upgrade.
    float BaseCookingTime(EFoodType foodType) const;
    /// Overwrites the economy's fields that the JSON object names. A text that cannot be read changes nothing.
    void SetRemoteData(std::string_view jsonData);
    /// Every flag of `reminderType` is set.
    bool HasReminder(EReminderType reminderType) const;

    void Fields(Archive& archive);

private:
    std::string _remoteJsonName;
    bool _haveChef = false;
    float _npcScaleFactor = 1.0f;
    std::string _restaurantName;
    std::string _upgradeCollectionName;
    bool _haveCrowd = false;
    std::string _musicName;
    float _cameraInitialYPosition = 0.0f;
    float _cameraScaleOffestMobile = 0.0f;
    float _cameraScaleOffestTablet = 0.0f;
    std::string _firstTutorialName;
    bool _hasDecoration = false;
    bool _hasTip = false;
    bool _forceSunglassesForCustomers = false;
    std::vector<EReminderType> _reminders;
    std::vector<FoodMakerBaseData> _foodCreatorBaseDatas;
    std::vector<StarData> _starData;
    RetaurantBaseConfig _baseConfig;
};

} // namespace Pellory
