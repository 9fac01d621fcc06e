/*
 * Bundles references to services so that a reminder's constructor takes one argument instead of
 * many. It owns nothing, and the services must outlive it.
 */
#pragma once

#include "engine/scene/frame_time.h"
#include "framework/core/event/i_event.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Pellory {

// Forward declarations suffice for references; a reminder that calls one of these includes its
// interface itself.
class ICurrencyService;
class IFestivalService;
class ILevelService;
class IRestaurantsService;
class ITutorialService;
class IUpgradeService;

/// The services that the reminder service hands on to its reminders.
struct ReminderServices {
    // ReminderService fills the members by position, so their order must match its initialiser
    // list.
    IEvent& event;
    IUpdateTask& updateTask;
    IUpgradeService& upgrades;
    ICurrencyService& currency;
    ITaskRunner& taskRunner;
    IScreenStack& screens;
    IRestaurantsService& restaurants;
    ILevelService& levels;
    ITutorialService& tutorial;
    ITimerTask& timerTask;
    IFestivalService& festival;
    IStorage& storage;
    // UpgradeReminder reads the delta from here on each update.
    const FrameTime& time;
};

} // namespace Pellory
