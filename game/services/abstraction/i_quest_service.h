#pragma once

#include <span>

namespace Pellory {

class IQuestTask;
class QuestData;

/// The festival's quests, their saved progress and their rewards.
class IQuestService {
public:
    virtual ~IQuestService() = default;

    virtual std::span<IQuestTask* const> AllQuests() const = 0;
    virtual void ClaimReward(int index) = 0;
    virtual void SaveQuestData() = 0;
    /// Made when it is missing. Every record is wiped when a festival starts or ends, so ask again each time.
    virtual QuestData& GetQuestData(int index) = 0;
};

} // namespace Pellory
