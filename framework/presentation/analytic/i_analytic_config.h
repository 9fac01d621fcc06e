#pragma once

#include <span>

#include "framework/presentation/analytic/i_analytic_handler.h"

namespace Orvane::inline AnalyticDomain {

/// Owns the analytics handlers.
class IAnalyticConfig {
public:
    virtual ~IAnalyticConfig() = default;

    /// In the order in which they load and receive events; the list never changes.
    virtual std::span<IAnalyticHandler* const> AnalyticHandlers() = 0;
};

} // namespace Orvane::inline AnalyticDomain
