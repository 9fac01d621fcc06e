#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(EPaymentProviderType, Gateway = -1, None = 0);

/// The receipt that the gateway's plugin sends for a payment.
struct GatewaySuccessPurchase {
    std::string sku;
    std::string authority;
    std::int64_t time = 0;

    const std::string& Sku() const { return sku; }
    /// The payment's token.
    const std::string& Authority() const { return authority; }
    DateTime PurchaseTime() const { return DateTime::Unpack(time); }

    void Fields(Archive& archive) { archive("sku", sku)("authority", authority)("time", time); }
};

/// What a payment server is told when a purchase begins.
struct RequestPurhcaseBindingModel {
    std::string applicationId;
    std::string itemName;
    EPaymentProviderType providerType = EPaymentProviderType::None;

    void Fields(Archive& archive) {
        archive("ApplicationId", applicationId)("ItemName", itemName)("ProviderType", providerType);
    }
};

/// The asset that holds a local store's key.
class LocalStoreConfigData {
public:
    static constexpr std::string_view RESOURCES_PATH = "LocalStoreConfigData";
    static constexpr std::string_view ASSET_PATH = "Assets/AssetData/Resources/LocalStoreConfigData.asset";

    const std::string& ApiKey() const { return _key; }

    void Fields(Archive& archive) { archive("_key", _key); }

private:
    std::string _key;
};

} // namespace Pellory
