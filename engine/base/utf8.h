#pragma once

#include <string_view>

namespace Orvane {

constexpr bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

int CountCharacters(std::string_view text);

/// Removes the first character from a UTF-8 text that is not empty, and gives it. Malformed bytes give U+FFFD.
char32_t TakeCharacter(std::string_view& text);

} // namespace Orvane
