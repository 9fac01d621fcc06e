/*
 * Switches the festival quests' event listeners on and off, tracks their progress and pays claimed
 * rewards. Once the saved model has arrived, Initialization gives the quests their index and data;
 * later, the end of a level load decides whether they listen. A claim goes through the model to
 * Pay, which credits coins or gems at once but opens chests one screen at a time. The chests still
 * to open sit in two fields shared by Pay, OpenNextChest and SaveUnopenedChests, so the rest can
 * be stored when the game loses focus or quits.
 */
#include "game/services/festival/quest_service.h"

#include <algorithm>

#include "framework/core/resource/data_collection.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/festival/festival_session_data.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/screen_names.h"
#include "game/data/keys/variable_key.h"
#include "game/data/models/quest_data_model.h"
#include "game/data/quest/quest_base_class.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_gameplay_service.h"

namespace Pellory {

QuestService::QuestService(IServiceProvider& serviceProvider, ICurrencyService& currencyService,
                           ITaskRunner& taskRunner, IEvent& event, IScreenStack& screenStack,
                           IGameplayService& gameplayService, IAnalytic& analytic, IStorage& storage)
    : _serviceProvider(serviceProvider),
      _currencyService(currencyService),
      _taskRunner(taskRunner),
      _event(event),
      _screenStack(screenStack),
      _gameplayService(gameplayService),
      _analytic(analytic) {
    // The model arrives through a callback and _dataModel stays null until then, so the handlers
    // that read progress count on the load having finished.
    storage.LoadingModelAsync<QuestDataModel>(QuestDataModel::FILE_NAME, QuestDataModel::IS_ENCRYPT,
                                              {this, [this](QuestDataModel& model) { _dataModel = &model; }});
    ListenToEvent<EEventType::OnLoadLevelDone>(event, {this, &QuestService::OnLoadLevelDone});
    ListenToEvent<EEventType::OnFestivalStateChanged>(event, {this, &QuestService::OnFestivalStateChanged});
    ListenToEvent<EEventType::OnReceiveFestivalData>(event, {this, &QuestService::OnReceiveFestivalData});
    ListenToEvent<EEventType::OnFestivalQuestValueChanged>(event, {this, &QuestService::OnQuestValueChanged});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &QuestService::OnApplicationStateChange});
    ListenToEvent<EEventType::OnApplicationQuit>(event, {this, &QuestService::SaveUnopenedChests});
}

// Must run after the model has loaded, because GetQuestData dereferences it. A quest's position in
// the collection is also the key to its saved progress, so reordering the collection would pair
// quests with the progress of others. A missing collection leaves the list empty.
void QuestService::Initialization(IVariableDatabase& variableDatabase) {
    const auto* quests = variableDatabase.GetDataObject<DataCollection<QuestBaseClass>>(VariableKey::QUESTS_COLLECTION);
    for (int index = 0; quests && index < quests->DataCount(); ++index) {
        IQuestTask* quest = (*quests)[index];
        quest->Initialize(_serviceProvider);
        quest->SetData(index, GetQuestData(index));
        _allQuests.push_back(quest);
    }
}

QuestData& QuestService::GetQuestData(int index) {
    return _dataModel->GetQuestData(index);
}

void QuestService::SaveQuestData() {
    _dataModel->SetAsChange();
}

// A reward already claimed ends the call without any event. Otherwise the value-changed event goes
// out even if the model refuses the claim, but nothing is paid unless the model accepts it.
void QuestService::ClaimReward(int index) {
    using namespace AnalyticKeys::Festival;
    if (_dataModel->IsRewardClaimed(index)) {
        return;
    }
    if (_dataModel->ClaimReward(index)) {
        if (const auto quest = std::ranges::find(_allQuests, index, &IQuestTask::Index); quest != _allQuests.end()) {
            Pay((*quest)->Reward());
        }
        // Sends false as well as true, so listeners also learn that no reward is left to claim.
        // OnQuestValueChanged, which hears the event sent below, can only send true.
        BroadcastEvent<EEventType::OnQuestRewardStateChange>(_event, _dataModel->IsAnyQuestRewardReady());
        const std::string indexText = std::to_string(index);
        AnalyticExtension::CustomEvent(_analytic, FESTIVAL_QUEST, indexText, indexText, CLAIMED, CLAIMED);
    }
    BroadcastEvent<EEventType::OnFestivalQuestValueChanged>(_event, index);
}

void QuestService::Pay(const RewardData& reward) {
    switch (reward.RewardType()) {
        case ERewardType::Coin:
            // The reward is credited as it stands; AddCoin would multiply it by the active
            // boosters.
            _currencyService.AddCoinWithoutBooster(reward.CurrencyCarrier());
            BroadcastEvent<EEventType::AddCoinAnimation>(_event);
            _screenStack.CloseScreen(ScreenNames::FESTIVAL_QUEST, true);
            break;
        case ERewardType::Gem:
            _currencyService.AddGem(reward.Count());
            BroadcastEvent<EEventType::AddGemAnimation>(_event, reward.Count());
            _screenStack.CloseScreen(ScreenNames::FESTIVAL_QUEST, true);
            break;
        case ERewardType::Chest:
            _boughtChestType = reward.ChestType();
            _boughtQuantity = reward.Count();
            OpenNextChest();
            break;
        // These kinds credit nothing here, although the claim is still announced.
        case ERewardType::SpecialHero:
        case ERewardType::None:
            break;
    }
}

// Shows one chest and counts it off. With three chests, the first screen leaves 2 and the second
// leaves 1, and both get an action that brings the next; the third leaves 0 and gets an empty
// action, which ends the chain. The check at the top also stops an action that fires after
// SaveUnopenedChests has emptied the count.
void QuestService::OpenNextChest() {
    if (_boughtQuantity < 1) {
        return;
    }
    // Without a screen the count is not lowered, so the chest can still be stored later.
    if (auto* screen = _screenStack.ShowScreen<IChestScreen>(IChestScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                             EPreviousScreenAct::None)) {
        // Waiting a frame keeps the next screen from being shown inside the callback of the
        // current one.
        const Action<> openNext{this, [this] { _taskRunner.DoNextFrame({this, &QuestService::OpenNextChest}); }};
        screen->SetData(_boughtChestType, --_boughtQuantity > 0 ? openNext : Action<>());
    }
}

void QuestService::SaveUnopenedChests() {
    if (_boughtQuantity < 1) {
        return;
    }
    // Counting down to zero keeps a chest from being stored twice: when a quit follows a loss of
    // focus, the second call finds nothing left.
    for (; _boughtQuantity > 0; --_boughtQuantity) {
        _chestService->AddChest(_boughtChestType);
    }
    _storageOperation->ForceSave();
}

void QuestService::OnApplicationStateChange(bool hasFocus) {
    if (!hasFocus) {
        SaveUnopenedChests();
    }
}

// Quests listen only after a festival level has loaded; any other kind of level takes their
// listeners away, so play there does not reach them through these events.
void QuestService::OnLoadLevelDone() {
    const bool isInFestival = _gameplayService.CurrentGameplayType() == EGamplayType::Festival;
    for (IQuestTask* quest : _allQuests) {
        if (isInFestival) {
            quest->AddQuestEventListeners();
        } else {
            quest->RemoveQuestEventListeners();
        }
    }
}

// Progress is wiped at both ends of a festival, on Active and on Finished; other states leave it
// alone.
void QuestService::OnFestivalStateChanged(EFestivalState state) {
    if (state == EFestivalState::Active || state == EFestivalState::Finished) {
        _dataModel->ClearData();
    }
}

void QuestService::OnReceiveFestivalData(const FestivalSessionData& session) {
    _dataModel->SetFestivalId(session.id);
}

void QuestService::OnQuestValueChanged(int) {
    if (_dataModel->IsAnyQuestRewardReady()) {
        BroadcastEvent<EEventType::OnQuestRewardStateChange>(_event, true);
    }
}

} // namespace Pellory
