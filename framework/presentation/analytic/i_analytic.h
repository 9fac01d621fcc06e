#pragma once

#include <span>

#include "framework/presentation/analytic/analytic_capabilities.h"

namespace Orvane::inline AnalyticDomain {

/// The handlers that have each capability, in configuration order. Send events with AnalyticExtension.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual std::span<ICustomAnalytic* const> CustomAnalytics() const = 0;
    virtual std::span<ILevelAnalytic* const> LevelAnalytics() const = 0;
    virtual std::span<IResourceAnalytic* const> ResourceAnalytics() const = 0;
    virtual std::span<IQuestAnalytic* const> QuestAnalytics() const = 0;
    virtual std::span<IAdAnalytic* const> AdAnalytics() const = 0;
};

} // namespace Orvane::inline AnalyticDomain
