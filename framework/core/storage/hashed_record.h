#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::inline StorageDomain {

/// The layout of a hash-verified file. Integers are little-endian:
///
///     int32 digest length, digest, int32 text length in UTF-16 units, text length in bytes as a varint, UTF-8 text
struct HashedRecord {
    /// None unless `bytes` holds a whole record, into which the result then points. What follows the text is ignored.
    static std::optional<HashedRecord> Decode(std::string_view bytes);
    std::string Encode() const;

    std::string_view digest;
    std::string_view text;
};

} // namespace Orvane::inline StorageDomain
