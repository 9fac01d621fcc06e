/*
 * Decodes UTF-8 one character at a time and writes each as one or two 16-bit units, low byte
 * first.
 */
#include "framework/core/storage/utf16.h"

#include "engine/base/utf8.h"

namespace Orvane::inline StorageDomain {
namespace {

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
}

} // namespace

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < 0x10000) {
            AppendUnit(bytes, code);
        } else {
            // U+1F600 less 0x10000 is 0xf600, which gives 0xd83d and 0xde00. The subtraction
            // leaves the low ten bits alone, so the second unit skips it.
            AppendUnit(bytes, 0xd800 | (code - 0x10000) >> 10);
            AppendUnit(bytes, 0xdc00 | (code & 0x3ff));
        }
    }
    return bytes;
}

} // namespace Orvane::inline StorageDomain
