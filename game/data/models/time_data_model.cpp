#include "game/data/models/time_data_model.h"

namespace Pellory {

void TimeDataModel::AddItem(std::string_view key, std::shared_ptr<DefaultTimeData> newData) {
    TimeDataItem item(key, std::move(newData));
    _timeItems.GrowIfFull();
    if (const int index = FindItem(item.Id()); index >= 0) {
        _timeItems[index] = std::move(item);
    } else {
        _timeItems.Add(std::move(item));
    }
    SetAsChange();
}

void TimeDataModel::Initialization() {
    _timeItems.Reset(INITIAL_SLOTS);
    _minDate = DateTime::MaxValue();
    _fIdleCoinDate = DateTime::MaxValue();
    SetAsChange();
}

void TimeDataModel::Fields(Archive& archive) {
    _timeItems.FieldsAs(archive, "_timeItems", "_counter");
    archive("_minDate", _minDate)("_idleCoinTime", _idleCoinTime)("_fIdleCoinDate", _fIdleCoinDate);
}

} // namespace Pellory
