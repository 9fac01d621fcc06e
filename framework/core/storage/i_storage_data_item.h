#pragma once

#include <concepts>

#include "engine/base/json.h"

namespace Orvane::inline StorageDomain {

/// A record that a save model can keep in a list and find there again.
template <class Item>
concept IStorageDataItem = std::equality_comparable<Item> && requires(Item& item, Archive& archive) {
    item.Fields(archive);
};

} // namespace Orvane::inline StorageDomain
