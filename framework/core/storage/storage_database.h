#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/storage/i_storage.h"

namespace Orvane::inline StorageDomain {

/// The single values: one table for each type, in the order of insertion. As text, a table is the line "@DataType!",
/// a line naming the type, and then a key line and a value line for each entry. A last section, of a type that only
/// this reader knows, holds a checksum of the text before it.
class StorageDatabase {
public:
    /// Skips what it cannot understand; of a repeated key, the last value wins. None for a text without any section, or
    /// one that fails its checksum.
    static std::optional<StorageDatabase> Parse(std::string_view text);
    std::string ToText() const;
    /// Whether a text ends in the checksum section that this reader writes.
    static bool HasChecksum(std::string_view text);

    /// Looks in the table of `sample`'s type.
    const StorageValue* Find(std::string_view key, const StorageValue& sample) const;
    const StorageValue& Set(std::string_view key, StorageValue value);

private:
    struct Entry {
        std::string key;
        StorageValue value;
    };

    // A dozen entries at most, so a search beats a hash.
    std::array<std::vector<Entry>, std::variant_size_v<StorageValue>> _tables;
};

} // namespace Orvane::inline StorageDomain
