/*
 * Keeps the price states in a slot list that is searched by pack name. A pack gets an entry when
 * its state is first changed, and until then it reads as Normal.
 */
#pragma once

#include <string>

#include "game/data/common/e_shop_pack_state.h"
#include "game/data/models/save_model.h"
#include "game/data/models/slot_list.h"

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
    void Initialization() override { _packsState.Reset(INITIAL_SLOTS); }

    void ChangePackState(std::string_view packName, EShopPackState state);
    EShopPackState GetShopPackState(std::string_view packName) const;

    // The slots go before the count, because the count is read against the number of slots.
    void Fields(Archive& archive) override { _packsState.FieldsAs(archive, "_packsState", "_dataCount"); }

private:
    // The sixth pack finds the list full and grows it to 10 slots.
    static constexpr std::size_t INITIAL_SLOTS = 5;
    static constexpr std::size_t GROWTH = 5;

    SlotList<ShopPackState, GROWTH> _packsState;
};

} // namespace Pellory
