/*
 * Holds plain records of products, receipts and paid bills. Product, Purchase and
 * UnconsumePurchase each list their members in Fields, which pairs a key with the member it
 * belongs to, so one function describes the whole stored form. PaymentBillItem has no Fields and
 * is filled through its constructor alone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/json.h"
#include "framework/presentation/vendor/vendor_types.h"

namespace Orvane::inline VendorDomian {

/// A product as a payment server lists it.
struct Product {
    std::string productId;
    ProductType type = ProductType::Consumable;
    float price = 0;

    void Fields(Archive& archive) {
        // These keys carry a leading underscore, unlike those of the other records here. They are
        // part of the data format, so renaming a member must leave its key alone.
        archive("_productId", productId);
        archive("_type", type);
        archive("_price", price);
    }
};

/// A store's receipt.
struct Purchase {
    Purchase() = default;
    // Leaves orderId, packageName and json empty. The time is kept as decimal text, so 1500
    // becomes "1500"; the strings are taken by value and moved in.
    Purchase(std::string id, std::int64_t time, int state, std::string developerPayload, std::string token)
        : purchaseToken(std::move(token)),
          payload(std::move(developerPayload)),
          purchaseState(state),
          purchaseTime(std::to_string(time)),
          productId(std::move(id)) {}

    std::string orderId;
    std::string purchaseToken;
    std::string payload;
    std::string packageName;
    int purchaseState = 0;
    std::string purchaseTime;
    std::string productId;
    std::string json;

    void Fields(Archive& archive) {
        archive("orderId", orderId);
        archive("purchaseToken", purchaseToken);
        archive("payload", payload);
        archive("packageName", packageName);
        archive("purchaseState", purchaseState);
        archive("purchaseTime", purchaseTime);
        archive("productId", productId);
        archive("json", json);
    }
};

/// A purchase that a payment server reports as paid but not yet consumed.
struct UnconsumePurchase {
    std::string purchaseToken;
    std::string itemId;
    // A number here, whereas Purchase keeps its time as text.
    std::int64_t date = 0;

    const std::string& PurchaseToken() const { return purchaseToken; }
    const std::string& ItemId() const { return itemId; }
    std::int64_t Date() const { return date; }

    void Fields(Archive& archive) {
        archive("purchaseToken", purchaseToken);
        archive("itemId", itemId);
        archive("date", date);
    }
};

/// A paid bill, with whatever else its vendor attaches.
template <typename T>
class PaymentBillItem {
public:
    // There is no default constructor and there are no setters, so a bill is complete from the
    // start. T must be movable or copyable, since the metadata is moved into place.
    PaymentBillItem(std::string purchaseId, std::string purchaseToken, std::int64_t purchaseDate, float price,
                    std::string unit, EVendorType vendorType, T meta)
        : _purchaseId(std::move(purchaseId)),
          _purchaseToken(std::move(purchaseToken)),
          _purchaseDate(purchaseDate),
          _price(price),
          _unit(std::move(unit)),
          _vendorType(vendorType),
          _metaData(std::move(meta)) {}

    const std::string& PurchaseId() const { return _purchaseId; }
    const std::string& PurchaseToken() const { return _purchaseToken; }
    std::int64_t PurchaseDate() const { return _purchaseDate; }
    float Price() const { return _price; }
    const std::string& Unit() const { return _unit; }
    EVendorType VendorType() const { return _vendorType; }
    // Refers into this object, so it must not be kept longer than the bill.
    const T& MetaData() const { return _metaData; }

private:
    std::string _purchaseId;
    std::string _purchaseToken;
    std::int64_t _purchaseDate;
    float _price;
    std::string _unit;
    EVendorType _vendorType;
    T _metaData;
};

} // namespace Orvane::inline VendorDomian
