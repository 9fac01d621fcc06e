/*
 * Offers the festival's quests to the rest of the game and takes claims for their rewards. Callers
 * read the quests through AllQuests and claim by index, while private handlers follow level loads,
 * festival changes and the application's focus. The service is ready only after three steps: the
 * injected pointers are set, the saved model has loaded, and Initialization has filled the quest
 * list.
 */
#pragma once

#include <tuple>
#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/storage/i_storage_operation.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_chest_type.h"
#include "game/data/common/e_festival_state.h"
#include "game/services/abstraction/i_quest_service.h"

namespace Pellory {

class IChestService;
class ICurrencyService;
class IGameplayService;
class QuestDataModel;
class RewardData;
struct FestivalSessionData;

/// Lets the quests listen while the festival's restaurant is loaded, keeps their progress, and pays their rewards.
class QuestService final : public IQuestService, public Trackable {
public:
    using Dependencies = Needs<IServiceProvider&, ICurrencyService&, ITaskRunner&, IEvent&, IScreenStack&,
                               IGameplayService&, IAnalytic&, IStorage&>;

    QuestService(IServiceProvider& serviceProvider, ICurrencyService& currencyService, ITaskRunner& taskRunner,
                 IEvent& event, IScreenStack& screenStack, IGameplayService& gameplayService, IAnalytic& analytic,
                 IStorage& storage);

    // Returns references to two pointers that the constructor does not receive, so that the caller
    // can fill them in. Both are needed as soon as SaveUnopenedChests has a chest to store.
    auto Injected() { return std::tie(_chestService, _storageOperation); }
    void Initialization(IVariableDatabase& variableDatabase);

    std::span<IQuestTask* const> AllQuests() const override { return _allQuests; }
    void ClaimReward(int index) override;
    // Marks the model as changed; code that edits the data obtained from GetQuestData calls this
    // afterwards to have the edit saved.
    void SaveQuestData() override;
    QuestData& GetQuestData(int index) override;

private:
    void Pay(const RewardData& reward);
    // Calls itself again through the screen's action until no chest is left.
    void OpenNextChest();
    /// Moves the chests still to come into the saved queue, where a quit cannot lose them.
    void SaveUnopenedChests();
    void OnApplicationStateChange(bool hasFocus);

    void OnLoadLevelDone();
    void OnFestivalStateChanged(EFestivalState state);
    void OnReceiveFestivalData(const FestivalSessionData& session);
    void OnQuestValueChanged(int index);

    IServiceProvider& _serviceProvider;
    ICurrencyService& _currencyService;
    ITaskRunner& _taskRunner;
    IEvent& _event;
    IScreenStack& _screenStack;
    IGameplayService& _gameplayService;
    IAnalytic& _analytic;

    IChestService* _chestService = nullptr;
    IStorageOperation* _storageOperation = nullptr;
    // Null until storage hands over the loaded model.
    QuestDataModel* _dataModel = nullptr;
    // Pointers taken from the quest collection, in index order; this class never deletes them.
    std::vector<IQuestTask*> _allQuests;
    /// The chests of a claimed reward that are still to be opened.
    int _boughtQuantity = 0;
    // Has a meaning only while the count above is greater than zero, and holds for all chests of
    // that reward.
    EChestType _boughtChestType = EChestType::None;
};

} // namespace Pellory
