#pragma once

#include <string_view>

#include "engine/base/task.h"
#include "platform/ports/event_parameter.h"

namespace Orvane {

/// The analytics service that takes named events with typed parameters.
class IAppEventService {
public:
    static constexpr int DEPENDENCIES_AVAILABLE = 0;

    static constexpr std::string_view EARN_CURRENCY_EVENT = "currency_earned";
    static constexpr std::string_view SPEND_CURRENCY_EVENT = "currency_spent";
    static constexpr std::string_view CURRENCY_NAME_PARAMETER = "currency_name";
    static constexpr std::string_view VALUE_PARAMETER = "value";
    static constexpr std::string_view METHOD_PARAMETER = "method";

    virtual ~IAppEventService() = default;

    /// Yields `DEPENDENCIES_AVAILABLE`, or a status that says what the device lacks.
    virtual Task<int> CheckAndFixDependencies() = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
};

} // namespace Orvane
