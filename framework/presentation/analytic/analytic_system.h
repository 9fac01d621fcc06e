/*
 * Serves the sorted handler lists that AnalyticExtension sends events through. The lists are
 * complete after construction, while WaitForLoading is a separate step, so an event sent before it
 * ends can reach a handler that is still loading.
 */
#pragma once

#include <vector>

#include "framework/core/injection/needs.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/analytic/i_analytic_config.h"

namespace Orvane::inline AnalyticDomain {

/// Sorts the configured handlers by what they understand.
class AnalyticSystem final : public IAnalytic, public Trackable {
public:
    using Dependencies = Needs<IAnalyticConfig&>;
    explicit AnalyticSystem(IAnalyticConfig& analyticConfig);

    /// Sets the handlers up one after another.
    Task<> WaitForLoading();

    std::span<ICustomAnalytic* const> CustomAnalytics() const override { return _custom; }
    std::span<ILevelAnalytic* const> LevelAnalytics() const override { return _level; }
    std::span<IResourceAnalytic* const> ResourceAnalytics() const override { return _resource; }
    std::span<IQuestAnalytic* const> QuestAnalytics() const override { return _quest; }
    std::span<IAdAnalytic* const> AdAnalytics() const override { return _ad; }

private:
    // Must stay declared before the lists: members are initialised in declaration order, and the
    // lists are built from it. It is only a view, so the config must outlive this object.
    std::span<IAnalyticHandler* const> _analyticHandlers;
    std::vector<ICustomAnalytic*> _custom;
    std::vector<ILevelAnalytic*> _level;
    std::vector<IResourceAnalytic*> _resource;
    std::vector<IQuestAnalytic*> _quest;
    std::vector<IAdAnalytic*> _ad;
};

} // namespace Orvane::inline AnalyticDomain
