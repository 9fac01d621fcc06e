/*
 * Drives the festival through a state machine that is updated once per manager update. A load
 * request switches the gameplay type and loads the festival level; the transitions notice such
 * changes by polling and move the flow on. The services must be injected before Initialization,
 * which uses them to listen for events and to build the flow.
 */
#include "game/scene/festival_flow/festival_manager.h"

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/scene/festival_flow/festival_states.h"
#include "game/scene/festival_flow/festival_transitions.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_resource_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

// Owns the states and transitions, while the machine gets only references and pointers to them.
// States are declared before transitions because each transition binds its target state on
// construction.
struct FestivalManager::Flow {
    Flow(const FestivalFlowServices& flowServices, IStateMachine& machine) : services(flowServices) {
        // TestStateMachine starts in the first state added, so idle has to lead.
        machine.AddState(idle, {&joined});
        // Order is priority in TestStateMachine. If time was lost and the network is gone too, the
        // flow enters waitingOnline first, and networkLost takes it to disconnect on the next
        // update.
        machine.AddState(run, {&timeLost, &networkLost, &ended, &quit});
        machine.AddState(waitingOnline, {&networkLost, &backOnline});
        machine.AddState(disconnect, {&quit});
        machine.AddState(end, {&quit});
        machine.AddState(loading, {&ready});
    }

    const FestivalFlowServices& services;

    FestivalIdleState idle{services};
    LoadingFestivalState loading{services};
    FestivalRunState run{services};
    WaitingOnlineState waitingOnline{services};
    FestivalDisconnectState disconnect{services};
    EndFestivalState end{services};

    LoadingFestivalTransition joined{services, loading};
    ReadyFestivalTransition ready{services, run};
    TimeLostTransition timeLost{services, waitingOnline};
    NetworkLostTransition networkLost{services, disconnect};
    EndFestivalTransition ended{services, end};
    QuitFestivalTransition quit{services, idle};
    BackOnlineTransition backOnline{services, run};
};

// Defined here, where Flow is complete, because the unique_ptr needs the full type to delete it.
FestivalManager::FestivalManager() = default;
FestivalManager::~FestivalManager() = default;

void FestivalManager::Initialization(IUpdateTask& updateTask) {
    ListenToEvent<EEventType::OnRequestLoadFestival>(*_services.event, {this, &FestivalManager::LoadCurrnetFestival});
    updateTask.RegisterUpdateTask({this, &FestivalManager::ManagerUpdate});
    _flow = std::make_unique<Flow>(_services, *_stateMachine);
}

void FestivalManager::ManagerUpdate() {
    if (_services.festival->CanRemoveEndedFestival()) {
        _services.festival->ClearEndedFestival();
    }
    _stateMachine->UpdateMachine();
}

void FestivalManager::LoadCurrnetFestival() {
    // Announced first, while the old restaurant's data and gameplay type are still in place for
    // the listeners.
    BroadcastEvent<EEventType::OnLevelClose>(*_services.event);
    _services.restaurant->ClearData(false);
    // LoadingFestivalTransition polls this type, so this is what takes the flow out of idle.
    _services.gameplay->SetGameplayType(EGamplayType::Festival);
    _services.level->LoadLevel(_services.festival->CurrentFestivalPrefabName(), true);
}

// Counts down one player per round trip: 3 logs in as "3", "2" and "1" with scores 103, 102 and
// 101, then stops at 0. A failed call ends the chain and leaves the remaining players out.
void FestivalManager::CreatePlayerAndPopulateLeaderboard(int playerIndex) {
    if (playerIndex <= 0) {
        return;
    }
    // The next login waits for this answer, since a score is sent for whoever is logged in. Both
    // callbacks capture by value because they outlive this call.
    const auto onScoreSent = [this, playerIndex](EResourceFetchState state) {
        if (state != EResourceFetchState::Success) {
            Log::Warning("Backend call failed: {}", EnumName(state));
            return;
        }
        Log::Info("Successfully updated player statistic");
        CreatePlayerAndPopulateLeaderboard(playerIndex - 1);
    };
    const auto onLogin = [this, playerIndex, onScoreSent](const std::string& playerId, EResourceFetchState state) {
        if (state != EResourceFetchState::Success) {
            Log::Warning("Backend call failed: {}", EnumName(state));
            return;
        }
        Log::Info("Logged in as {}", playerId);
        _services.resources->SendScore(playerIndex + 100, "FestivalBoard1", {this, onScoreSent});
    };
    Log::Info("CreatePlayerAndPopulateLeaderboard");
    _services.resources->RequestAuthenticate(std::to_string(playerIndex), {this, onLogin});
}

} // namespace Pellory
