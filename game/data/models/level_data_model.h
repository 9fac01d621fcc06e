#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "framework/core/storage/i_storage_item.h"
#include "game/pellory.h"

namespace Pellory {

/// Which restaurant the player has reached.
class LevelDataModel final : public IStorageItem {
public:
    static constexpr std::string_view FILE_NAME = "LDMo.bin";

    int ActiveLevelId() const { return _activeLevelId; }
    bool IsRateUsSeen() const { return _isRateUsSeen; }
    /// The active restaurant has not been entered yet.
    bool IsNewLevel() const { return _isNewLevel; }

    void SetActiveLevelId(int id) {
        _activeLevelId = id;
        SetAsChanged();
    }
    void SetIsRateUsSeen(bool isSeen) {
        _isRateUsSeen = isSeen;
        SetAsChanged();
    }
    void SetIsNewLevel(bool isNew) {
        _isNewLevel = isNew;
        SetAsChanged();
    }
    void SetAsChanged() { _isChanged = true; }
    /// Not a change by itself: it is saved together with the next restaurant's index.
    void ClearData() { _isNewLevel = true; }

    bool IsEncrypt() const override { return false; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override { _isNewLevel = true; }
    void Fields(Archive& archive) override {
        archive("_isNewLevel", _isNewLevel)("_activeLevelId", _activeLevelId)("_isRateUsSeen", _isRateUsSeen);
    }

private:
    bool _isNewLevel = true;
    int _activeLevelId = 0;
    bool _isRateUsSeen = false;
    bool _isChanged = false;
};

} // namespace Pellory
