#pragma once

#include <string>

#include "framework/core/injection/i_service_provider.h"
#include "game/data/quest/reward_data.h"

namespace Pellory {

class QuestData;

/// One quest of a festival: it hears the game's events and counts them towards its target.
class IQuestTask {
public:
    virtual ~IQuestTask() = default;

    virtual int Index() const = 0;
    virtual std::string Title() const = 0;
    virtual const RewardData& Reward() const = 0;
    /// A percentage.
    virtual float Progress() const = 0;

    virtual void Initialize(IServiceProvider& serviceProvider) = 0;
    virtual void SetData(int index, const QuestData& questData) = 0;
    virtual void AddQuestEventListeners() = 0;
    virtual void RemoveQuestEventListeners() = 0;
    virtual void AddItemProgress(int count) = 0;
    virtual void AddCoinProgress(CurrencyCarrier coinAmount) = 0;
    virtual void CompleteQuest() = 0;
};

} // namespace Pellory
