#pragma once

#include <string_view>

/// The screens that services watch for by name, since they may not include them.
namespace Pellory::ScreenNames {

inline constexpr std::string_view ENTER_FESTIVAL = "EnterFestivalScreen";
inline constexpr std::string_view FESTIVAL_QUEST = "FestivalQuestScreen";
inline constexpr std::string_view FOOD_MAKER_UPGRADE = "FoodMakerUpgradeScreen";
inline constexpr std::string_view HERO_OF_DAY = "HeroOfDayScreen";
inline constexpr std::string_view NEW_LEVEL_UNLOCKED = "NewLevelUnlockedScreen";
inline constexpr std::string_view RENOVATE = "RenovatePopUp";

} // namespace Pellory::ScreenNames
