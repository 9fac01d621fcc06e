#pragma once

#include <memory>
#include <string_view>

#include "framework/core/event/i_event.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/coin_currency.h"
#include "game/services/abstraction/i_quest_task.h"

namespace Pellory {

class IQuestService;

/// What all quests share: a reward, and progress that is kept in the quest service's save.
class QuestBaseClass : public IQuestTask, public Trackable {
public:
    int Index() const final { return _index; }
    const RewardData& Reward() const final { return _reward; }

    void Initialize(IServiceProvider& serviceProvider) override;
    void SetData(int index, const QuestData& questData) final;
    void AddQuestEventListeners() final;
    void RemoveQuestEventListeners() final;
    void AddItemProgress(int count) final;
    void AddCoinProgress(CurrencyCarrier coinAmount) final;
    void CompleteQuest() final;

    virtual void Fields(Archive& archive);

protected:
    virtual void SetListening(bool isListening) = 0;

    IEvent& EventSystem() const { return *_event; }
    ILocalize& LocalizeSystem() const { return *_localize; }
    int ItemProgressValue() const;
    const CoinCurrency& CoinProgressValue() const;
    bool IsQuestCompleted() const;
    void AssignItemProgress(int value);
    /// Ends the handling of an event that concerned this quest.
    void ReportProgress(bool hasReachedTarget);

    /// The term's translation, with one placeholder filled in.
    std::string Translate(std::string_view term, std::string_view placeholder, std::string_view value) const;
    static float Percentage(int count, int target);

private:
    void SaveData();

    RewardData _reward;
    IEvent* _event = nullptr;
    IQuestService* _questService = nullptr;
    IAnalytic* _analytic = nullptr;
    ILocalize* _localize = nullptr;
    int _index = 0;
    bool _isListening = false;
};

/// Makes the kind of quest that an entry's "type" names.
void Transfer(Archive& archive, std::unique_ptr<QuestBaseClass>& quest);

} // namespace Pellory
