#pragma once

#include <string_view>

#define PELLORY_DECLARE_KEY(name) inline constexpr std::string_view name = #name;
#define PELLORY_DECLARE_KEY_AS(name, text) inline constexpr std::string_view name = text;
#define PELLORY_LIST_KEY(name) name,
#define PELLORY_LIST_KEY_AS(name, text) name,

/// Turns one list of keys into a constant for each and `ALL`, which the content check compares with the assets.
/// In the list, `KEY(Name)` is a key spelt like its constant and `KEY_AS(Name, "text")` one that is not.
#define PELLORY_KEY_TABLE(LIST)                       \
    LIST(PELLORY_DECLARE_KEY, PELLORY_DECLARE_KEY_AS) \
    inline constexpr std::string_view ALL[] = {LIST(PELLORY_LIST_KEY, PELLORY_LIST_KEY_AS)};
