#pragma once

#include <memory>

#include "framework/core/state_machine/i_state_machine.h"
#include "framework/core/task/i_update_task.h"
#include "game/scene/festival_flow/festival_flow_services.h"

namespace Pellory {

/// Takes the player into the festival's restaurant and out again, and watches the connection and the clock meanwhile.
class FestivalManager final : public Trackable {
public:
    FestivalManager();
    ~FestivalManager();

    auto Injected() { return std::tuple_cat(_services.Members(), std::tie(_stateMachine)); }
    void Initialization(IUpdateTask& updateTask);

    /// An ended festival is held until its result date.
    bool CanRemoveBeforeTimeOut() const { return false; }

    /// For development: puts that many made-up players on the board "FestivalBoard1". The backend is left logged in as
    /// the last of them.
    void CreatePlayerAndPopulateLeaderboard(int playerIndex);

private:
    struct Flow;

    void ManagerUpdate();
    void LoadCurrnetFestival();

    FestivalFlowServices _services;
    IStateMachine* _stateMachine = nullptr;
    std::unique_ptr<Flow> _flow;
};

} // namespace Pellory
