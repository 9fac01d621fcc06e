#pragma once

#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/keys/screen_names.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_upgrade_reminder_condition.h"

namespace Pellory {

/// A station's marker shows while nothing covers the restaurant.
class UpgradeFoodmakerReminderCondition final : public IUpgradeReminderCondition {
public:
    explicit UpgradeFoodmakerReminderCondition(IScreenStack& screen) : _screen(screen) {}

    bool ShouldShow() const override { return _screen.OpenScreenCount() == 1; }

private:
    IScreenStack& _screen;
};

/// The upgrade button's marker shows while its popup is on top.
class UpgradeScreenReminderCondition final : public IUpgradeReminderCondition {
public:
    explicit UpgradeScreenReminderCondition(IScreenStack& screen) : _screen(screen) {}

    bool ShouldShow() const override {
        return _screen.LastScreen() && _screen.LastScreen()->ScreenName() == ScreenNames::FOOD_MAKER_UPGRADE;
    }

private:
    IScreenStack& _screen;
};

} // namespace Pellory
