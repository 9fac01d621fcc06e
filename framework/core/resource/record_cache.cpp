/*
 * Reads a record from its asset on the first request and hands out that same record until it is
 * erased.
 */
#include "framework/core/resource/record_cache.h"

#include "engine/base/log.h"

namespace Orvane::inline ResourceDomain {

void* RecordCache::Get(std::string_view name, const JsonView& asset, RecordType type) {
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        try {
            // A reading that throws stores nothing, so the next request reads the asset and logs
            // again.
            found = _entries.emplace(name, Entry{type.id, type.read(asset)}).first;
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    }
    return found->second.type == type.id ? found->second.record.get() : nullptr;
}

void RecordCache::Erase(std::string_view name) {
    // Pointers that Get gave out for this name dangle afterwards.
    _entries.erase(std::string(name));
}

} // namespace Orvane::inline ResourceDomain
