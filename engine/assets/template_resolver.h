#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace Orvane {

class Assets;

inline constexpr std::string_view THEME_NAME = "Theme";

/// The template `name` as one plain tree of objects. docs/templates.md describes the keys that are worked in.
Json ResolveTemplate(Assets& assets, std::string_view name);

} // namespace Orvane
