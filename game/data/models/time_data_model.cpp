#include "game/data/models/time_data_model.h"

#include <algorithm>

namespace Pellory {
namespace {

constexpr std::size_t INITIAL_SLOTS = 20;
constexpr std::size_t GROWTH_STEP = 10;

} // namespace

void TimeDataModel::AddItem(std::string_view key, std::shared_ptr<DefaultTimeData> newData) {
    if (_counter == DataCount()) {
        _timeItems.resize(_timeItems.size() + GROWTH_STEP);
    }
    const int found = FindItem(key);
    _timeItems[static_cast<std::size_t>(found >= 0 ? found : _counter++)] = TimeDataItem(key, std::move(newData));
    SetAsChange();
}

int TimeDataModel::FindItem(std::string_view key) const {
    const auto used = Items().first(static_cast<std::size_t>(_counter));
    const auto found = std::ranges::find(used, key, &TimeDataItem::Id);
    return found != used.end() ? static_cast<int>(found - used.begin()) : -1;
}

void TimeDataModel::Initialization() {
    _timeItems = std::vector<TimeDataItem>(INITIAL_SLOTS);
    _counter = 0;
    _minDate = DateTime::MaxValue();
    _fIdleCoinDate = DateTime::MaxValue();
    SetAsChange();
}

void TimeDataModel::Fields(Archive& archive) {
    archive("_timeItems", _timeItems)("_counter", _counter);
    archive("_minDate", _minDate)("_idleCoinTime", _idleCoinTime)("_fIdleCoinDate", _fIdleCoinDate);
    _counter = std::clamp(_counter, 0, DataCount());
}

} // namespace Pellory
