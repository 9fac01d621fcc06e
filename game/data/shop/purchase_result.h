#pragma once

#include <string>
#include <string_view>

#include "game/data/common/e_purchase_type.h"

namespace Pellory {

/// Which pack a purchase was for, and how it was to be paid.
class IPurchaseResult {
public:
    virtual ~IPurchaseResult() = default;

    virtual const std::string& PackName() const = 0;
    /// The store's id for a money purchase, otherwise the pack name again.
    virtual const std::string& Sku() const = 0;
    virtual EPurchaseType PurchaseType() const = 0;
};

class PurchaseResult final : public IPurchaseResult {
public:
    PurchaseResult(std::string_view packName, std::string_view sku, EPurchaseType purchaseType)
        : _packName(packName), _sku(sku), _purchaseType(purchaseType) {}

    const std::string& PackName() const override { return _packName; }
    const std::string& Sku() const override { return _sku; }
    EPurchaseType PurchaseType() const override { return _purchaseType; }

private:
    std::string _packName;
    std::string _sku;
    EPurchaseType _purchaseType;
};

} // namespace Pellory
