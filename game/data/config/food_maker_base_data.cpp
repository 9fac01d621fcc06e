/*
 * Reads or writes one food maker and fills in the sprite paths that its data leaves out, building
 * them from the name of its food type.
 */
#include "game/data/config/food_maker_base_data.h"

#include "engine/base/text.h"

namespace Pellory {

std::string FoodSpriteName(EFoodType foodType) {
    return "foods/" + ToSnakeCase(EnumName(foodType));
}

void FoodMakerBaseData::Fields(Archive& archive) {
    archive.Required("_foodType", _foodType);
    archive("_category", _category);
    archive("_foodSprite", _foodSprite);
    archive("_foodMakerSprite", _foodMakerSprite);
    archive("_maxLevelOfMoreIncome", _maxLevelOfMoreIncome);
    archive("_moreIncomeMulti", _moreIncomeMulti);

    // Has to follow the transfer of `_foodType`, which both fallbacks are built from. A path given
    // in the data is kept.
    if (_foodSprite.empty()) {
        _foodSprite = FoodSpriteName(_foodType);
    }
    if (_foodMakerSprite.empty()) {
        _foodMakerSprite = "stations/" + ToSnakeCase(EnumName(_foodType));
    }
}

} // namespace Pellory
