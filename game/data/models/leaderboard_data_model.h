#pragma once

#include <cstdint>
#include <string>

#include "framework/core/storage/int_data.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The cups of the running festival, and which prizes of the ended one were claimed.
class LeaderboardDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "LeDM.bin";

    std::string_view ModelName() const override { return FILE_NAME; }

    const std::string& Id() const { return _id; }
    void SetId(const std::string& value) { Assign(_id, value); }
    bool IsClaimHero() const { return _claimHero; }
    void SetIsClaimHero(bool value) { Assign(_claimHero, value); }
    bool IsClaimGem() const { return _claimGem; }
    void SetIsClaimGem(bool value) { Assign(_claimGem, value); }
    int Score() const { return static_cast<int>(_sc.DataValue()); }
    void SetScore(int value) {
        _sc.SetDataValue(static_cast<std::uint32_t>(value));
        SetAsChange();
    }

    void ClearData() override {
        _id.clear();
        _claimHero = _claimGem = false;
        SetScore(0);
    }

    void Fields(Archive& archive) override {
        archive("_id", _id);
        archive("_claimHero", _claimHero);
        archive("_claimGem", _claimGem);
        archive("_sc", _sc);
    }

private:
    std::string _id;
    bool _claimHero = false;
    bool _claimGem = false;
    IntData _sc;
};

} // namespace Pellory
