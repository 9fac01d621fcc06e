/*
 * Counts and decodes UTF-8 characters. CountCharacters only counts the bytes that do not continue
 * a character, while TakeCharacter checks the sequence and shortens the caller's view, so it can
 * be called in a loop until the view is empty.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace Orvane {

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, std::not_fn(IsContinuationByte)));
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    constexpr char32_t LAST_CHARACTER = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes, and 0x7F >> 3 keeps
    // its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !IsContinuationByte(text.front())) {
            // The unexpected byte stays in the text and starts the next character.
            return REPLACEMENT;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

} // namespace Orvane
