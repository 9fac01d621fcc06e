#include "game/data/models/shop_data_model.h"

#include <algorithm>

namespace Pellory {
namespace {

constexpr std::size_t GROWTH = 5;

} // namespace

void ShopDataModel::Initialization() {
    _packsState.assign(GROWTH, {});
    _dataCount = 0;
}

int ShopDataModel::IndexOf(std::string_view packName) const {
    const auto first = _packsState.begin();
    return static_cast<int>(std::ranges::find(first, first + _dataCount, packName, &ShopPackState::packName) - first);
}

void ShopDataModel::ChangePackState(std::string_view packName, EShopPackState state) {
    const int index = IndexOf(packName);
    if (index == std::ssize(_packsState)) {
        _packsState.resize(_packsState.size() + GROWTH);
    }
    _packsState[index] = {std::string(packName), state};
    _dataCount = std::max(_dataCount, index + 1);
    SetAsChange();
}

EShopPackState ShopDataModel::GetShopPackState(std::string_view packName) const {
    const int index = IndexOf(packName);
    return index < _dataCount ? _packsState[index].state : EShopPackState::Normal;
}

void ShopDataModel::Fields(Archive& archive) {
    archive("_packsState", _packsState);
    archive("_dataCount", _dataCount);
    _dataCount = std::clamp(_dataCount, 0, static_cast<int>(_packsState.size()));
}

} // namespace Pellory
