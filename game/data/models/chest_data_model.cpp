#include "game/data/models/chest_data_model.h"

namespace Pellory {

void ChestDataModel::Initialization() {
    _freeChestOpenDate = DateTime::MinValue();
    _chests.clear();
}

void ChestDataModel::Fields(Archive& archive) {
    archive("_freeChestOpenDate", _freeChestOpenDate);
    archive("_chestProgress", _chestProgress);
    archive("_chestStep", _chestStep);
    archive("_chestType", _chestType);
    archive("_chests", _chests);
}

void ChestDataModel::AddChest(EChestType chestType) {
    _chests.insert(_chests.begin(), chestType);
    SetAsChange();
}

void ChestDataModel::UseChest() {
    if (!_chests.empty()) {
        _chests.pop_back();
        SetAsChange();
    }
}

void ChestDataModel::SetChestProgress(std::uint32_t progress) {
    _chestProgress.SetDataValue(progress);
    SetAsChange();
}

void ChestDataModel::SetChestStep(std::uint32_t step) {
    _chestStep.SetDataValue(step);
    SetAsChange();
}

} // namespace Pellory
