#pragma once

#include <string_view>

#include "engine/base/task.h"

namespace Orvane::inline AnalyticDomain {

/// One analytics back end. It also implements those of the capability interfaces that it understands.
class IAnalyticHandler {
public:
    virtual ~IAnalyticHandler() = default;

    virtual std::string_view AnalyticType() const = 0;
    virtual void SetABTestTag(std::string_view abTestTag) = 0;
    virtual Task<> Loading() = 0;
};

} // namespace Orvane::inline AnalyticDomain
