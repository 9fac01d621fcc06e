#pragma once

#include <string>
#include <string_view>

#include "framework/core/storage/i_storage_data_item.h"
#include "game/pellory.h"

namespace Pellory {

/// A tutorial session's key, as a record for a saved list.
class TutorialSaveItem {
public:
    explicit TutorialSaveItem(std::string_view key = {}) : _key(key) {}

    const std::string& Key() const { return _key; }
    bool operator==(const TutorialSaveItem&) const = default;

    void Fields(Archive& archive) { archive("_key", _key); }

private:
    std::string _key;
};

static_assert(IStorageDataItem<TutorialSaveItem>);

} // namespace Pellory
