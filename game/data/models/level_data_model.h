#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// Which restaurant the player has reached.
class LevelDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "LDMo.bin";

    int ActiveLevelId() const { return _activeLevelId; }
    bool IsRateUsSeen() const { return _isRateUsSeen; }
    /// The active restaurant has not been entered yet.
    bool IsNewLevel() const { return _isNewLevel; }
    /// The new restaurant was announced and the announcement not yet closed, so the next start announces it again.
    bool IsNewLevelScreenPending() const { return _isNewLevelScreenPending; }

    void SetActiveLevelId(int id) { Assign(_activeLevelId, id); }
    void SetIsRateUsSeen(bool isSeen) { Assign(_isRateUsSeen, isSeen); }
    void SetIsNewLevel(bool isNew) { Assign(_isNewLevel, isNew); }
    void SetIsNewLevelScreenPending(bool isPending) { Assign(_isNewLevelScreenPending, isPending); }
    /// Not a change by itself: it is saved together with the next restaurant's index.
    void ClearData() override { _isNewLevel = true; }

    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override { _isNewLevel = true; }
    void Fields(Archive& archive) override {
        archive("_isNewLevel", _isNewLevel)("_activeLevelId", _activeLevelId)("_isRateUsSeen", _isRateUsSeen);
        // Absent from the saves of earlier versions, which read it as false.
        archive("_isNewLevelScreenPending", _isNewLevelScreenPending);
    }

private:
    bool _isNewLevel = true;
    int _activeLevelId = 0;
    bool _isRateUsSeen = false;
    bool _isNewLevelScreenPending = false;
};

} // namespace Pellory
