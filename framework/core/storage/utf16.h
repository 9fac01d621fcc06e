#pragma once

#include <string>
#include <string_view>

namespace Orvane::inline StorageDomain {

/// The UTF-16 little-endian bytes of a UTF-8 text, without a byte-order mark. Malformed input becomes U+FFFD.
std::string ToUtf16Bytes(std::string_view text);

} // namespace Orvane::inline StorageDomain
