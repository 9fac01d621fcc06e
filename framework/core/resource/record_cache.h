#pragma once

#include <string_view>

#include "engine/base/text.h"
#include "framework/core/resource/record_type.h"

namespace Orvane::inline ResourceDomain {

/// The records read so far, by asset name. An asset's first reading settles its type.
class RecordCache {
public:
    /// Null for another type than the settled one, and, with a log line, for a faulty asset.
    void* Get(std::string_view name, const JsonView& asset, RecordType type);
    void Erase(std::string_view name);

private:
    struct Entry {
        TypeId type;
        std::shared_ptr<void> record;
    };

    TextMap<Entry> _entries;
};

} // namespace Orvane::inline ResourceDomain
