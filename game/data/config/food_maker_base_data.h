#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

/// "foods/bbq_ribs" for `BBQRibs`.
std::string FoodSpriteName(EFoodType foodType);

/// One food maker of a restaurant.
class FoodMakerBaseData {
public:
    EFoodType FoodType() const { return _foodType; }
    /// Chooses the titles of a festival's generated upgrades.
    const std::string& Category() const { return _category; }
    const std::string& FoodSprite() const { return _foodSprite; }
    const std::string& FoodMakerSprite() const { return _foodMakerSprite; }
    /// Below this level the dish sells for `MoreIncomeMulti` times its price, to get a new restaurant going.
    int MaxLevelOfMoreIncome() const { return _maxLevelOfMoreIncome; }
    int MoreIncomeMulti() const { return _moreIncomeMulti; }

    void Fields(Archive& archive);

private:
    EFoodType _foodType = EFoodType::None;
    std::string _category;
    std::string _foodSprite;
    std::string _foodMakerSprite;
    int _maxLevelOfMoreIncome = 0;
    int _moreIncomeMulti = 1;
};

} // namespace Pellory
