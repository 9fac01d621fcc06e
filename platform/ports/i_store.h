#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace Orvane {

ORVANE_ENUM(EStoreProductKind, Consumable = 0, NonConsumable, Subscription);

/// Only a completed transaction has been paid for. A pending one is delivered again once it completes.
ORVANE_ENUM(EStoreTransactionState, Completed = 0, Pending);

ORVANE_ENUM(EStoreFailure, UserCancelled = 0, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
            PaymentDeclined, Unknown);

/// A product that the game asks the store to sell.
struct StoreListing {
    std::string id;
    EStoreProductKind kind = EStoreProductKind::Consumable;
    /// What the game would charge. The store has the last word.
    double suggestedPrice = 0;
    std::string suggestedCurrencyCode;
};

/// A product as the store sells it to this player.
struct StoreProduct {
    std::string id;
    EStoreProductKind kind = EStoreProductKind::Consumable;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool isAvailable = true;
};

struct StoreTransaction {
    std::string id;
    StoreProduct product;
    EStoreTransactionState state = EStoreTransactionState::Completed;
};

/// Receives the store's answers, always on a later frame than the request.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed() = 0;
    /// A store may deliver one transaction more than once.
    virtual void ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, EStoreFailure reason) = 0;

    /// What the payment sheet calls a product, in the player's language.
    virtual std::string ProductTitle(std::string_view productId) const = 0;
};

/// The platform's shop for real money: its catalogue and its payment sheet.
class IStore {
public:
    virtual ~IStore() = default;

    /// The listener is used until `Disconnect`.
    virtual void Connect(std::vector<StoreListing> listings, IStoreListener& listener) = 0;
    virtual void Disconnect() = 0;
    virtual void InitiatePurchase(std::string_view productId, std::string_view developerPayload) = 0;
};

} // namespace Orvane
