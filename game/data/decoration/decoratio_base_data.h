#pragma once

#include "game/data/common/e_decoration_type.h"
#include "game/data/hero/powerup_base_data.h"

namespace Pellory {

/// What a decoration does while it is the active one of its kind.
class DecoratioBaseData : public PowerupBaseData {
public:
    EDecorationType DecorationType() const { return _decorationType; }
    const std::string& ShortDescription() const { return _shortDescription; }
    const std::string& ShortDescriptionLocalizeKey() const { return _shortDescriptionLocalizeKey; }

    void Fields(Archive& archive) {
        PowerupBaseData::Fields(archive);
        archive("_decorationType", _decorationType);
        archive("shortDescription", _shortDescription);
        archive("shortDescriptionLocalizeKey", _shortDescriptionLocalizeKey);
    }

private:
    EDecorationType _decorationType = EDecorationType::Blessing;
    std::string _shortDescription;
    std::string _shortDescriptionLocalizeKey;
};

} // namespace Pellory
