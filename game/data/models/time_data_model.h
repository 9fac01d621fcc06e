#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "framework/core/time/default_time_data.h"
#include "game/data/models/save_model.h"
#include "game/data/models/slot_list.h"

namespace Pellory {

/// A named deadline. Its record is shared with the time base, so a deadline that is moved there is saved here.
class TimeDataItem {
public:
    TimeDataItem() = default;
    TimeDataItem(std::string_view id, std::shared_ptr<DefaultTimeData> data) : _id(id), _data(std::move(data)) {}

    /// Empty in a spare slot.
    const std::string& Id() const { return _id; }
    const std::shared_ptr<DefaultTimeData>& Data() const { return _data; }
    DateTime EndDate() const { return _data->EndDate(); }

    void Fields(Archive& archive) { archive("_id", _id)("_data", *_data); }

private:
    std::string _id;
    std::shared_ptr<DefaultTimeData> _data = std::make_shared<DefaultTimeData>();
};

/// The named timers, and the dates from which offline income is counted.
class TimeDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "TDoM.bin";

    /// Spare slots included.
    std::span<const TimeDataItem> Items() const { return _timeItems.Slots(); }
    int DataCount() const { return static_cast<int>(Items().size()); }
    /// Replaces the timer of that key, if there is one.
    void AddItem(std::string_view key, std::shared_ptr<DefaultTimeData> newData);
    /// -1 when there is no such timer.
    int FindItem(std::string_view key) const { return _timeItems.IndexOf(key, &TimeDataItem::Id); }

    DateTime MinDate() const { return _minDate; }
    void SetMinDate(DateTime date) { _minDate = date; }
    DateTime IdleCoinTime() const { return _idleCoinTime; }
    void SetIdleCoinTime(DateTime date) { Assign(_idleCoinTime, date); }
    DateTime FestivalIdleDate() const { return _fIdleCoinDate; }
    /// The device clock and the game clock when last seen; none in a save from before they were kept.
    std::optional<std::pair<DateTime, DateTime>> LastSeen() const;
    /// Marks the model changed only when the pair tells more than the last one marked: the device clock set back, or
    /// the game clock moved otherwise than it. Else the pair goes with the next write that something else calls for.
    void SetLastSeen(DateTime device, DateTime base);
    /// Marks the model changed when the pair differs from the one last marked, so that the next save writes it.
    void MarkLastSeen();
    void SetFestivalIdleDate(DateTime date) { Assign(_fIdleCoinDate, date); }

    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override;
    void Fields(Archive& archive) override;

private:
    static constexpr std::size_t INITIAL_SLOTS = 20;
    static constexpr std::size_t GROWTH = 10;

    SlotList<TimeDataItem, GROWTH> _timeItems;
    DateTime _minDate;
    DateTime _idleCoinTime;
    DateTime _fIdleCoinDate;
    /// How far the game clock may drift from the device's before the pair is marked: an answer moves it by a little.
    static constexpr TimeSpan PAIR_DRIFT = TimeSpan::FromSeconds(1);

    void MarkPair();

    DateTime _lastDevice;
    DateTime _lastBase;
    /// The pair when last marked, or as read.
    DateTime _markedDevice;
    DateTime _markedBase;
};

} // namespace Pellory
