#pragma once

#include <string>
#include <vector>

namespace Pellory {

struct PurchasedItem {
    std::string currencyId;
    int quantity = 0;
};

/// What one purchase granted, in order, with one entry for each currency id.
using PurchasedItems = std::vector<PurchasedItem>;

} // namespace Pellory
