/*
 * Picks a term key from an enum value by taking the enumerator's name, with special cases for one
 * food and for the rarity that stands for no card.
 */
#include "game/data/keys/localize_key.h"

namespace Pellory {

std::string_view LocalizeKey::FoodMakerName(EFoodType foodType) {
    // Vegetable in the result is the constant of the LocalizeKey namespace, found because this
    // function belongs to it. Its text is "Basil", so EFoodType::Vegetable gives "Basil" and not
    // its own name.
    return foodType == EFoodType::Vegetable ? Vegetable : EnumName(foodType);
}

std::string_view LocalizeKey::DecorationName(EDecorationType decorationType) {
    return EnumName(decorationType);
}

std::string_view LocalizeKey::ChestCardRarityName(EChestCardRarity cardRarity) {
    // None is caught before EnumName sees it. The term list has a key "None" of its own, so
    // passing that name on would select a real term instead of nothing.
    return cardRarity == EChestCardRarity::None ? std::string_view() : EnumName(cardRarity);
}

} // namespace Pellory
