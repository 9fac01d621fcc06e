/*
 * Answers, for the loaded restaurant, what can still be bought, what level and price a food maker
 * stands at and how near its next star is. The queries read the current mode's model together with
 * the configuration that the private event handlers set and clear. Purchases enter through
 * ApplyUpgrade, UpgradeFoodMaker and UnlockDevice. Between levels the configuration is null, and
 * the maximum level and star count read as 0.
 */
#pragma once

#include <map>

#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_content_database.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/data/models/upgrade_data_model.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/common/per_mode_models.h"

namespace Pellory {

class IDecorationService;
class IEconomyService;
class ILevelService;
class StarData;

/// Records what the player has bought in the loaded restaurant, prices the makers' levels and awards their stars.
class UpgradeService final : public IUpgradeService, public Trackable {
public:
    // The ordinary game and festivals each hand the models a name of their own, so the two must
    // stay different.
    static constexpr std::string_view UPGRADE_DATA_FILE_NAME = "UDo.bin";
    static constexpr std::string_view FESTIVAL_UPGRADE_DATA_FILE_NAME = "FesUDo.bin";

    using Dependencies = Needs<IStorage&, IContentDatabase&, IEvent&, IDecorationService&, IAnalytic&,
                               IGameplayService&, IVariableDatabase&, ILevelService&, IEconomyService&>;

    // The parameters follow the order of Dependencies, so the two have to change together.
    UpgradeService(IStorage& storage, IContentDatabase& contentDatabase, IEvent& eventSystem,
                   IDecorationService& decorationService, IAnalytic& analytic, IGameplayService& gameplayService,
                   IVariableDatabase& variableDatabase, ILevelService& levelService, IEconomyService& economyService);

    int GetMaxStar() const override;
    int FoodCreatorMaxLevel() const override;
    int MinimumFoodMakerLevel() const override { return _models.Current().GetMinimumLevel(); }
    int AllUpgradesSum() const override { return _models.Current().GetAllUpgradesSum(); }
    std::vector<IndexedUpgradeItem> GetUpgradeDataItems() const override;
    // Takes the index in the full list, as GetUpgradeDataItems hands it out.
    void ApplyUpgrade(int index) override;
    // True when the upgrade earned a star. False covers both an upgrade without one and a refused
    // upgrade.
    bool UpgradeFoodMaker(EFoodType foodType) override;
    void UnlockDevice(EFoodType foodType) override;
    int GetFoodMakerStars(EFoodType foodType) const override;
    CurrencyCarrier GetFoodMakerUpgradePrice(EFoodType foodType) const override;
    CurrencyCarrier GetFoodMakerUpgradePriceForNextLevel(EFoodType foodType) const override;
    int GetFoodMakerLevel(EFoodType foodType) const override;
    int CurrentMaxLevel(EFoodType foodType) const override;
    // Lets through the first unbought item and those before it: with items 0 and 1 bought, index 2
    // passes and 3 does not.
    bool CanUpgradeWithAdv(int index) const override { return FirstUnboughtIndex() >= index; }
    float LevelFillPercent(EFoodType foodType) const override;
    const IUpgradeDataItem* GetLastUpgradeItem() const override;
    int GetFoodMakerDeviceCount(EFoodType foodType) const override;
    const FoodCreatorUpgradeData* GetFoodCreatorUpgradeData(EFoodType foodType) const override;
    int GetAvailableUpgradesCount() const override;
    bool IsFirstFoodmakerUnlocked() const override { return _models.Current().IsFirstFoodmakerUnlocked(); }
    bool IsItemUpgraded(int itemIndex) const override { return _models.Current().IsItemUpgraded(itemIndex); }

private:
    void OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int levelIndex);
    void OnLoadLevelDone();
    void OnLevelClose();
    // False when no list of the right kind has that name, and the collection is then empty.
    bool LoadItems(std::string_view collectionName);
    // Dereferences the configuration, so it needs one to be set.
    void FitFoodMakers(UpgradeDataModel& model) const;

    int ItemCount() const { return static_cast<int>(_upgradeDataCollection.size()); }
    /// The item count when all are bought.
    int FirstUnboughtIndex() const;
    /// Null outside the list, and between levels.
    const StarData* StarStep(int index) const;
    /// What leaving `level` costs, before any discount.
    CurrencyCarrier PriceAtLevel(EFoodType foodType, int level) const;
    // Fills the cache on first use, which is why the map is mutable.
    CurrencyCarrier CurrentPrice(EFoodType foodType) const;
    CurrencyCarrier Discounted(CurrencyCarrier price) const;
    void ReportNextQuest(EFoodType foodType) const;

    IStorage& _storage;
    IContentDatabase& _contentDatabase;
    IEvent& _event;
    IDecorationService& _decorationService;
    IAnalytic& _analytic;
    IGameplayService& _gameplayService;
    IVariableDatabase& _variableDatabase;
    ILevelService& _levelService;
    IEconomyService& _economyService;

    // Ask for Current() each time instead of keeping its result, as the mode may change between
    // levels.
    PerModeModels<UpgradeDataModel> _models;
    // Not owned. A position here is the item index that the model stores, so the order has to hold
    // while a restaurant is loaded.
    std::vector<const IUpgradeDataItem*> _upgradeDataCollection;
    /// The price of each maker's next level, before any discount.
    mutable std::map<EFoodType, CurrencyCarrier> _upgradePrices;
    // Not owned, and null between levels.
    const RetaurantConfiguration* _restaurantConfiguration = nullptr;
    /// Counts from 1, as analytics does.
    int _levelIndex = 0;
};

} // namespace Pellory
