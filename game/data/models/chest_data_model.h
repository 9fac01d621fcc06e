#pragma once

#include <vector>

#include "framework/core/storage/int_data.h"
#include "game/data/common/e_chest_type.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The chests that have been won and not yet opened.
class ChestDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "CDM.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override;
    void Fields(Archive& archive) override;

    int ChestCount() const { return static_cast<int>(_chests.size()); }
    void AddChest(EChestType chestType);
    /// The oldest chest, or `None`.
    EChestType GetLastChetType() const { return _chests.empty() ? EChestType::None : _chests.back(); }
    void UseChest();

    std::uint32_t ChestProgress() const { return _chestProgress.DataValue(); }
    void SetChestProgress(std::uint32_t progress);
    std::uint32_t ChestStep() const { return _chestStep.DataValue(); }
    void SetChestStep(std::uint32_t step);
    EChestType ChestType() const { return _chestType; }
    void SetChestType(EChestType chestType) { Assign(_chestType, chestType); }

    /// Not saved.
    bool IsFreeChestTaken() const { return _isFreeChestTaken; }
    void SetIsFreeChestTaken(bool isTaken) { _isFreeChestTaken = isTaken; }

private:
    DateTime _freeChestOpenDate;
    IntData _chestProgress;
    IntData _chestStep;
    EChestType _chestType = EChestType::None;
    /// Newest first.
    std::vector<EChestType> _chests;
    bool _isFreeChestTaken = false;
};

} // namespace Pellory
