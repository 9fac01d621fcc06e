/*
 * Describes pack contents as pairs of id and quantity that can be read through an interface or
 * archived. PackContents is only a view of such lines, so their owner must outlive it.
 */
#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/base/json.h"

namespace Orvane::inline VendorDomian {

/// One line of what a pack holds. What the ids mean is the game's business.
class IPurchaseCurrencyItem {
public:
    virtual ~IPurchaseCurrencyItem() = default;

    virtual const std::string& CurrnecyId() const = 0;
    virtual int Quantity() const = 0;
};

class VendorCurrencyItem final : public IPurchaseCurrencyItem {
public:
    VendorCurrencyItem() = default;
    VendorCurrencyItem(std::string currencyId, int quantity)
        : _currnecyId(std::move(currencyId)), _quantity(quantity) {}

    const std::string& CurrnecyId() const override { return _currnecyId; }
    int Quantity() const override { return _quantity; }

    void Fields(Archive& archive) {
        // The key's spelling is part of the stored format; changing it would stop existing data
        // from matching.
        archive("_currnecyId", _currnecyId);
        archive("_quantity", _quantity);
    }

private:
    std::string _currnecyId;
    int _quantity = 0;
};

using PackContents = std::span<const VendorCurrencyItem>;

} // namespace Orvane::inline VendorDomian
