#pragma once

#include <string_view>

namespace Orvane {

/// Removes the first character from a UTF-8 text that is not empty, and gives it. Malformed bytes give U+FFFD.
char32_t TakeCharacter(std::string_view& text);

} // namespace Orvane
