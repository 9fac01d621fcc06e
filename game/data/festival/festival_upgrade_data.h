#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/resource/i_variable_database.h"
#include "game/data/festival/festival_upgrade_base_data.h"
#include "game/data/upgrade/base_upgrade_data_item.h"

namespace Pellory {

class IEconomyService;
class ILevelService;

/// A festival restaurant has no authored upgrade list: this asset expands a few parameters into one.
class FestivalUpgradeData {
public:
    const std::vector<std::unique_ptr<BaseUpgradeDataItem>>& UpgradeDataItems() const { return _baseUpgradeDataItems; }
    const FestivalUpgradeBaseData& Parameters() const { return _festivalUpgradeData; }

    /// Replaces the list. `jsonData`, when it parses, replaces the parameters for good.
    void GenerateUpgradeItems(IVariableDatabase& variableDatabase, const ILevelService& levelService,
                              const IEconomyService& economyService, std::string_view jsonData = {});
    void SortItems();

    void Fields(Archive& archive);

private:
    void OverrideParameters(std::string_view jsonData);

    std::string _addCustomerSprite;
    std::string _addWorkerSprite;
    std::string _addWorkerSpeedSprite;
    std::vector<std::string> _foodIncomeSprite;
    std::string _allFoodIncomeSprite;
    std::vector<std::string> _foodSpeedSprite;
    FestivalUpgradeBaseData _festivalUpgradeData;

    std::vector<std::unique_ptr<BaseUpgradeDataItem>> _baseUpgradeDataItems;
};

} // namespace Pellory
