#include "framework/core/storage/utf16.h"

#include <bit>
#include <cstdint>

namespace Orvane::inline StorageDomain {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return REPLACEMENT;
        }
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code <= 0x10ffff ? code : REPLACEMENT;
}

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
}

} // namespace

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < 0x10000) {
            AppendUnit(bytes, code);
        } else {
            AppendUnit(bytes, 0xd800 | (code - 0x10000) >> 10);
            AppendUnit(bytes, 0xdc00 | (code & 0x3ff));
        }
    }
    return bytes;
}

} // namespace Orvane::inline StorageDomain
