#pragma once

#include <string_view>

/// Stored values that say what was reported of a festival; they are reset when it is removed.
namespace Pellory::StorageKeys::FestivalAnalytics {

inline constexpr std::string_view FESTIVAL_ANNOUNCE_SHOW_ICON = "festannshoic";
inline constexpr std::string_view FESTIVAL_START_SHOW_ICON = "feststshic";
inline constexpr std::string_view FESTIVAL_RESULT_SHOW_ICON = "festresshic";
inline constexpr std::string_view LEADERBOARD_REWARD = "leaderboardreward";
inline constexpr std::string_view TIME_SPENT_IN_FESTIVAL = "timspinfes";
inline constexpr std::string_view LAST_TIME_CHUNK_USED = "lastimchus";

} // namespace Pellory::StorageKeys::FestivalAnalytics
