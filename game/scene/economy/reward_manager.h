#pragma once

#include <tuple>

#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_reward_service.h"

namespace Pellory {

/// Draws new heroes of the day on the frame that they are due.
class RewardManager final : public Trackable {
public:
    auto Injected() { return std::tie(_rewardService, _updateTask); }

    void Initialization() { _updateTask->RegisterUpdateTask({this, &RewardManager::UpdateAction}); }

private:
    void UpdateAction() {
        if (_rewardService->CanRefreshCards()) {
            _rewardService->RefreshHeroOfDay();
        }
    }

    IRewardService* _rewardService = nullptr;
    IUpdateTask* _updateTask = nullptr;
};

} // namespace Pellory
