#pragma once

#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_off_sale_service.h"

namespace Pellory {

class ITimeService;
class OffSaleDataModel;

/// Keeps the name of the hero pack on sale in a save file, and its two days on the game clock.
class OffSaleService final : public IOffSaleService, public Trackable {
public:
    using Dependencies = Needs<IStorage&, ITimeService&>;

    OffSaleService(IStorage& storage, ITimeService& timeService);

    std::string GetCurrentOffSalePackName() const override;
    void AddOffSalePack(std::string_view packName) override;
    bool IsOffSalePackEnded(std::string_view packName) const override;

private:
    ITimeService& _timeService;
    OffSaleDataModel* _dataModel = nullptr;
};

} // namespace Pellory
