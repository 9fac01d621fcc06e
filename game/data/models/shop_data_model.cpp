/*
 * Finds a pack by its name and either updates its entry or adds one, so ChangePackState never
 * lists a name twice.
 */
#include "game/data/models/shop_data_model.h"

namespace Pellory {

void ShopDataModel::ChangePackState(std::string_view packName, EShopPackState state) {
    if (const int index = _packsState.IndexOf(packName, &ShopPackState::packName); index >= 0) {
        _packsState[index].state = state;
    } else {
        _packsState.Add({std::string(packName), state});
    }
    SetAsChange();
}

EShopPackState ShopDataModel::GetShopPackState(std::string_view packName) const {
    const int index = _packsState.IndexOf(packName, &ShopPackState::packName);
    // Same state as a new entry's default.
    return index < 0 ? EShopPackState::Normal : _packsState[index].state;
}

} // namespace Pellory
