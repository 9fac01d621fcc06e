#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

// Saves hold these by number: new foods go after `None`.
ORVANE_ENUM(EFoodType, Donut = 0, Crossan, Coffee, Chicken, Soda, Fries, Pizza, Beverage, Burger, Steak, Carrot,
            Vegetable, Eggplant, Tomato, Whool, Milk, Egg, Leather, Strawberry, Watermelon, Potato, Pineapple, Apple,
            Pear, Peach, Grape, PineappleColadas, Malasadas, ShavedIce, BlueHawaiian, Poke, PlateLunch, MangoMartini,
            LomiLomi, LocoMoco, BBQRibs, None);

} // namespace Pellory
