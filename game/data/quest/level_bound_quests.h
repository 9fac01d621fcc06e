#pragma once

#include <span>
#include <vector>

#include "game/data/common/e_food_type.h"
#include "game/data/quest/quest_base_class.h"

namespace Pellory {

class IGameplayService;
class ILevelService;
class IUpgradeService;

/// A quest about the festival restaurant's food makers, which it learns each time that restaurant is loaded.
class LevelBoundQuest : public QuestBaseClass {
public:
    void Initialize(IServiceProvider& serviceProvider) override;

protected:
    std::span<const EFoodType> FoodTypes() const { return _foodTypes; }
    /// Counts from 1; `None` for a number that the restaurant does not have.
    EFoodType FoodTypeOf(int foodmakerNumber) const;
    std::string WithFoodName(std::string_view title, int foodmakerNumber) const;

private:
    void OnLoadLevelDone();

    ILevelService* _levelService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    std::vector<EFoodType> _foodTypes;
};

/// Bring every food maker to a level.
class LevelUpAllFoodMakerQuest final : public LevelBoundQuest {
public:
    std::string Title() const override;
    float Progress() const override;
    void Initialize(IServiceProvider& serviceProvider) override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnDeviceUpgraded(EFoodType foodType, int previousLevel);
    int SumOfLevels() const { return _maxLevel * static_cast<int>(FoodTypes().size()); }

    int _maxLevel = 0;
    IUpgradeService* _upgradeService = nullptr;
};

/// Bring one food maker to a level.
class LevelUpFoodMakerQuests final : public LevelBoundQuest {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnDeviceUpgraded(EFoodType foodType, int previousLevel);

    int _foodmakerNumber = 0;
    int _maxLevel = 0;
};

/// Sell a number of dishes of one food.
class SellProductQuest final : public LevelBoundQuest {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnSellFood(EFoodType foodType);

    int _foodmakerNumber = 0;
    int _productCount = 0;
};

} // namespace Pellory
