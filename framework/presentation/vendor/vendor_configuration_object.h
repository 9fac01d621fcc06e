#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/presentation/vendor/vendor_purchase_item.h"

namespace Orvane::inline VendorDomian {

/// Products by store id. Up to three ids lead to one record, which belongs to the configuration.
using ProductTable = std::map<std::string, VendorPurchaseItem*, std::less<>>;

/// The product table asset: everything that is sold for money.
class VendorConfigurationObject {
public:
    std::span<const VendorPurchaseItem> Products() const { return _products; }
    int ItemCounts() const { return static_cast<int>(_products.size()); }

    /// Tables filled from the old products have to be filled again.
    void SetProducts(std::vector<VendorPurchaseItem> products) { _products = std::move(products); }

    void FillItemDic(ProductTable& table) {
        for (VendorPurchaseItem& product : _products) {
            for (const std::string& id : product.StoreIds()) {
                table.emplace(id, &product);
            }
        }
    }

    void Fields(Archive& archive) { archive("_products", _products); }

private:
    std::vector<VendorPurchaseItem> _products;
};

} // namespace Orvane::inline VendorDomian
