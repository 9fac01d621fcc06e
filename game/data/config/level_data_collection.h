#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "game/data/common/e_chest_type.h"
#include "game/pellory.h"

namespace Pellory {

/// What is known of a restaurant without loading it.
class LevelBaseData {
public:
    const std::string& RestaurantName() const { return _restaurantName; }
    const std::string& IconSprite() const { return _iconSprite; }
    /// The term of its name.
    const std::string& LocalizeKey() const { return _localizeKey; }
    const std::string& SceneName() const { return _sceneName; }
    const std::string& DataName() const { return _dataName; }
    /// The most kinds of food in one customer's order.
    int OrderSlotCount() const { return _orderSlotCount; }
    /// The rewards are for leaving this restaurant, and are paid on entering the next.
    int RewardGemCount() const { return _rewardGemCount; }
    int RewardChestCount() const { return _rewardChestCount; }
    EChestType RewardChestType() const { return _rewardChestType; }
    /// The most dishes in one customer's order.
    int LevelMaxOrderNumber() const { return _levelMaxOrderNumber; }

    void Fields(Archive& archive) {
        archive("_restaurantName", _restaurantName);
        archive("_iconSprite", _iconSprite);
        archive("_localizeKey", _localizeKey);
        archive.Required("_sceneName", _sceneName);
        archive("_dataName", _dataName);
        archive("_orderSlotCount", _orderSlotCount);
        archive("_rewardGemCount", _rewardGemCount);
        archive("_rewardChestCount", _rewardChestCount);
        archive("_rewardChestType", _rewardChestType);
        archive("_levelMaxOrderNumber", _levelMaxOrderNumber);
    }

private:
    std::string _restaurantName;
    std::string _iconSprite;
    std::string _localizeKey;
    std::string _sceneName;
    std::string _dataName;
    int _orderSlotCount = 1;
    int _rewardGemCount = 0;
    int _rewardChestCount = 0;
    EChestType _rewardChestType = EChestType::Common;
    int _levelMaxOrderNumber = 1;
};

/// The restaurants in the order they are played.
class LevelDataCollection {
public:
    static constexpr std::string_view COLLECTION_NAME = "LevelDataCollection";

    const std::vector<Pellory::LevelBaseData>& LevelBaseData() const { return _levelBaseData; }

    void Fields(Archive& archive) {
        archive("_levelBaseData", _levelBaseData);
        if (archive.IsReading() && _levelBaseData.empty()) {
            archive.Source().Fail("\"_levelBaseData\" lists no restaurant");
        }
    }

private:
    std::vector<Pellory::LevelBaseData> _levelBaseData;
};

} // namespace Pellory
