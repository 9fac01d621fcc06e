#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/data/models/save_model.h"
#include "game/data/quest/quest_data.h"

namespace Pellory {

/// The progress of the festival's quests.
class QuestDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "FQDT.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override;
    void Initialization() override;

    int DataCount() const { return _dataCount; }
    const std::string& FestivalId() const { return _festivalId; }
    void SetFestivalId(const std::string& festivalId) { Assign(_festivalId, festivalId); }

    /// Made when it is missing. The record stays where it is as others are added, until `ClearData`.
    QuestData& GetQuestData(int index);
    bool IsRewardClaimed(int index) const;
    /// False for a quest without a record. Whether the quest is complete is the caller's concern.
    bool ClaimReward(int index);
    bool IsAnyQuestRewardReady() const;
    void ClearData() override;

    void Fields(Archive& archive) override;

private:
    std::span<const std::unique_ptr<QuestData>> Records() const;
    QuestData* Find(int index) const;

    /// Only the first `_dataCount` are in use.
    std::vector<std::unique_ptr<QuestData>> _questDatas;
    int _dataCount = 0;
    std::string _festivalId;
};

} // namespace Pellory
