/*
 * Keeps each quest's record behind a pointer in a slot array and finds it by a linear search over
 * the slots in use. The lookups rely on a sound count and on non-null records, so a model that was
 * read from a save has to pass IsInvalid before they are called. GetQuestData is the one method
 * that adds records.
 */
#include "game/data/models/quest_data_model.h"

#include <algorithm>

namespace Pellory {
namespace {

constexpr std::size_t INITIAL_SLOTS = 10;
constexpr std::size_t GROWTH = 5;

} // namespace

bool QuestDataModel::IsInvalid() const {
    // The count is checked before Records() is called, because taking more slots than the array
    // has is undefined.
    if (_questDatas.empty() || _dataCount < 0 || _dataCount > std::ssize(_questDatas)) {
        return true;
    }
    return std::ranges::any_of(
        Records(), [](const auto& record) { return !record || !record->CoinProgressValue().CheckValidation(); });
}

void QuestDataModel::Initialization() {
    // Without this, resize would keep the old records in their slots.
    _questDatas.clear();
    _questDatas.resize(INITIAL_SLOTS);
    _dataCount = 0;
}

std::span<const std::unique_ptr<QuestData>> QuestDataModel::Records() const {
    return std::span(_questDatas).first(static_cast<std::size_t>(_dataCount));
}

QuestData* QuestDataModel::Find(int index) const {
    const auto records = Records();
    const auto found = std::ranges::find(records, index, &QuestData::Index);
    return found != records.end() ? found->get() : nullptr;
}

QuestData& QuestDataModel::GetQuestData(int index) {
    if (QuestData* record = Find(index)) {
        return *record;
    }
    if (_dataCount == std::ssize(_questDatas)) {
        // The eleventh quest takes the array from 10 slots to 15. Only the pointers move, so
        // references handed out earlier stay valid.
        _questDatas.resize(_questDatas.size() + GROWTH);
    }
    SetAsChange();
    return *(_questDatas[_dataCount++] = std::make_unique<QuestData>(index));
}

bool QuestDataModel::IsRewardClaimed(int index) const {
    const QuestData* record = Find(index);
    return record && record->IsRewardClaimed();
}

bool QuestDataModel::ClaimReward(int index) {
    QuestData* record = Find(index);
    if (record) {
        record->SetIsRewardClaimed(true);
        SetAsChange();
    }
    return record != nullptr;
}

bool QuestDataModel::IsAnyQuestRewardReady() const {
    return std::ranges::any_of(
        Records(), [](const auto& record) { return record->IsQuestComplete() && !record->IsRewardClaimed(); });
}

void QuestDataModel::ClearData() {
    // The slots are emptied but kept, since an array without slots counts as invalid.
    std::ranges::fill(_questDatas, nullptr);
    _dataCount = 0;
    SetAsChange();
}

void QuestDataModel::Fields(Archive& archive) {
    archive("_questDatas", _questDatas);
    archive("_dataCount", _dataCount);
    archive("_festivalId", _festivalId);
}

} // namespace Pellory
