/*
 * Keeps the named timers and decides when a new pair of device and game clock is worth a save.
 * SetLastSeen stores each pair it gets, but raises the changed mark only through MarkPair. The
 * marked pair is what later ones are measured against, and it is set on marking and on reading.
 */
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

std::optional<std::pair<DateTime, DateTime>> TimeDataModel::LastSeen() const {
    return _lastDevice == DateTime() ? std::nullopt : std::optional(std::pair(_lastDevice, _lastBase));
}

void TimeDataModel::SetLastSeen(DateTime device, DateTime base) {
    _lastDevice = device;
    _lastBase = base;
    // Measured from the marked pair, so small drifts add up. If the device clock has moved 60 s
    // since then and the game clock 61.5 s, the drift is 1.5 s and the pair is marked; at 60.5 s
    // it is not.
    const TimeSpan drift = (base - _markedBase) - (device - _markedDevice);
    if (_markedDevice == DateTime() || device < _markedDevice || drift > PAIR_DRIFT || drift < -PAIR_DRIFT) {
        MarkPair();
    }
}

void TimeDataModel::MarkLastSeen() {
    if (_lastDevice != _markedDevice || _lastBase != _markedBase) {
        MarkPair();
    }
}

void TimeDataModel::MarkPair() {
    _markedDevice = _lastDevice;
    _markedBase = _lastBase;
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
    // A save from before the pair was kept is written back as it was read.
    if (archive.IsReading() || LastSeen()) {
        archive("_lastDevice", _lastDevice)("_lastBase", _lastBase);
    }
    if (archive.IsReading()) {
        // What was just read is already in the save, so it becomes the reference without a change
        // being marked.
        _markedDevice = _lastDevice;
        _markedBase = _lastBase;
    }
}

} // namespace Pellory
