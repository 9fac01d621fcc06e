#include "game/scene/festival_flow/festival_manager.h"

#include "game/data/common/event_extension.h"
#include "game/scene/festival_flow/festival_states.h"
#include "game/scene/festival_flow/festival_transitions.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

struct FestivalManager::Flow {
    Flow(const FestivalFlowServices& flowServices, IStateMachine& machine) : services(flowServices) {
        machine.AddState(idle, {&joined});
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
    BroadcastEvent<EEventType::OnLevelClose>(*_services.event);
    _services.restaurant->ClearData(false);
    _services.gameplay->SetGameplayType(EGamplayType::Festival);
    _services.level->LoadLevel(_services.festival->CurrentFestivalPrefabName(), true);
}

} // namespace Pellory
