/*
 * Answers product lookups and switches sale states from a table of store ids that a derived
 * handler fills through Products(). The table points at records owned by the configuration, so it
 * must be refilled after SetProducts replaces them.
 */
#pragma once

#include "framework/presentation/vendor/i_market_handler.h"
#include "framework/presentation/vendor/vendor_configuration_object.h"

namespace Orvane::inline VendorDomian {

/// The part of a market handler that answers from its product table.
class TableMarketHandler : public IMarketHandler {
public:
    const VendorPurchaseItem* GetProductByName(std::string_view id) const final {
        // The table's transparent comparator allows searching by string_view without building a
        // string.
        const auto found = _productTable.find(id);
        return found != _productTable.end() ? found->second : nullptr;
    }

    const VendorPurchaseItem* GetProductNameById(std::string_view productId) const final {
        return GetProductByName(productId);
    }

    void SetProdcutSalesOffState(std::string_view itemName, bool state) final {
        if (const auto found = _productTable.find(itemName); found != _productTable.end()) {
            found->second->SetOffState(state);
        }
    }

    void SetAllProdcutSalesOffState(bool state) final {
        // A record listed under three ids is set three times, to the same state.
        for (const auto& [id, product] : _productTable) {
            product->SetOffState(state);
        }
    }

protected:
    ProductTable& Products() { return _productTable; }

private:
    ProductTable _productTable;
};

} // namespace Orvane::inline VendorDomian
