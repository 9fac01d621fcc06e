#pragma once

#include <string>
#include <tuple>

#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/abstraction/i_rate_us_service.h"

namespace Pellory {

class ILevelService;

/// Remembers in which restaurants the player has been asked for a rating, and asks only on the main screen.
class RateUsService final : public IRateUsService, public Trackable {
public:
    auto Injected() { return std::tie(_levelService, _screen, _storage, _updateTask); }

    bool IsRateUsViewed() const override;
    void ShowRateUs() override;

private:
    std::string LevelShownKey() const;
    void SetWaiting(bool isWaiting);
    void ShowWhenOnMainScreen();

    ILevelService* _levelService = nullptr;
    IScreenStack* _screen = nullptr;
    IStorage* _storage = nullptr;
    IUpdateTask* _updateTask = nullptr;
    bool _isWaiting = false;
};

} // namespace Pellory
