/*
 * Puts a pack on sale by saving its name and running a timer of its own for it. The end of a sale
 * is read from that timer and not from the save model.
 */
#include "game/services/shop/off_sale_service.h"

#include "game/data/common/utility.h"
#include "game/data/models/off_sale_data_model.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

constexpr TimeSpan SALE_DURATION = TimeSpan::FromDays(2);

// Writing and reading the timer must build the same key, so both go through here.
std::string TimerKey(std::string_view packName) {
    return std::string("OffSaleRemaining_").append(packName);
}

} // namespace

OffSaleService::OffSaleService(IStorage& storage, ITimeService& timeService) : _timeService(timeService) {
    // The model arrives through this callback. Calls that read or write the pack name need it to
    // have come first.
    storage.LoadingModelAsync<OffSaleDataModel>(OffSaleDataModel::FILE_NAME, OffSaleDataModel::IS_ENCYPT,
                                                {this, [this](OffSaleDataModel& model) { _dataModel = &model; }});
}

std::string OffSaleService::GetCurrentOffSalePackName() const {
    return _dataModel->CurrentSalePackName();
}

void OffSaleService::AddOffSalePack(std::string_view packName) {
    _dataModel->AddOffSalePack(packName);
    const std::string key = TimerKey(packName);
    // A pack put on sale again still has its timer, which is then set to the full two days.
    if (_timeService.HasKey(key)) {
        _timeService.UpdateTime(key, SALE_DURATION);
    } else {
        _timeService.StartTime(key, SALE_DURATION);
    }
}

bool OffSaleService::IsOffSalePackEnded(std::string_view packName) const {
    const std::string key = TimerKey(packName);
    // A pack without a timer counts as ended, so a name that was never on sale does not look open.
    return !_timeService.HasKey(key) || TimeSpanExtension::IsEnded(_timeService.RemainTimeUpTo(key, SALE_DURATION));
}

} // namespace Pellory
