#pragma once

#include <string_view>

/// Tags by which an event is sent to a single analytics handler.
namespace Pellory::AnalyticTypes {

inline constexpr std::string_view ATTRIBUTION = "Attribution";
inline constexpr std::string_view APP_EVENTS = "AppEvents";
inline constexpr std::string_view DESIGN_EVENTS = "DesignEvents";

} // namespace Pellory::AnalyticTypes
