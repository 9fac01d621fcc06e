#pragma once

namespace Pellory {

/// Whether the screens that are open leave an upgrade marker in view.
class IUpgradeReminderCondition {
public:
    virtual ~IUpgradeReminderCondition() = default;

    virtual bool ShouldShow() const = 0;
};

} // namespace Pellory
