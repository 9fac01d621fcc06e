/*
 * Creates the booster that a table entry describes, choosing the concrete class by the entry's
 * "type" before its fields are read.
 */
#include "game/data/config/booster_data.h"

namespace Pellory {

void Transfer(Archive& archive, std::unique_ptr<IBooster>& booster) {
    const JsonView& entry = archive.Source();
    const auto type = entry.Get<std::string>("type");
    // A new kind needs its own branch here, or its entries fail as unknown.
    if (type == ProfitMultiBoosterData::ASSET_NAME) {
        booster = std::make_unique<ProfitMultiBoosterData>(entry.As<ProfitMultiBoosterData>());
    } else if (type == SpeedBoosterData::ASSET_NAME) {
        booster = std::make_unique<SpeedBoosterData>(entry.As<SpeedBoosterData>());
    } else {
        entry["type"].Fail("unknown booster \"" + type + "\"");
    }
}

} // namespace Pellory
