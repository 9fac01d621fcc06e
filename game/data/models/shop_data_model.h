#pragma once

#include <string>
#include <vector>

#include "game/data/common/e_shop_pack_state.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The price state of one pack.
struct ShopPackState {
    std::string packName;
    EShopPackState state = EShopPackState::Normal;

    void Fields(Archive& archive) { archive("_packName", packName)("_state", state); }
};

/// The packs whose price state has ever been changed.
class ShopDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "ShDM.bin";
    static constexpr bool IS_ENCYPT = true;

    bool IsEncrypt() const override { return IS_ENCYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override { return false; }
    void Initialization() override;

    void ChangePackState(std::string_view packName, EShopPackState state);
    EShopPackState GetShopPackState(std::string_view packName) const;

    void Fields(Archive& archive) override;

private:
    /// `_dataCount` when the pack has no entry.
    int IndexOf(std::string_view packName) const;

    /// Only the first `_dataCount` are in use.
    std::vector<ShopPackState> _packsState;
    int _dataCount = 0;
};

} // namespace Pellory
