#pragma once

#include <string_view>

#include "platform/ports/event_parameter.h"

namespace Orvane {

/// The analytics service that tells which campaign brought a player. Its parameters are all text.
class IAttributionService {
public:
    static constexpr std::string_view PURCHASE_EVENT = "purchase";
    static constexpr std::string_view CURRENCY_PARAMETER = "currency";
    static constexpr std::string_view REVENUE_PARAMETER = "revenue";
    static constexpr std::string_view QUANTITY_PARAMETER = "quantity";

    virtual ~IAttributionService() = default;

    virtual void Initialize(std::string_view developerKey, std::string_view applicationId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, EventParameters parameters) = 0;
    /// Writes to the service's own log.
    virtual void WriteLog(std::string_view method, std::string_view message) = 0;
};

} // namespace Orvane
