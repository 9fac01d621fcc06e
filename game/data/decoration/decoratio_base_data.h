#pragma once

#include <memory>
#include <vector>

#include "game/data/common/e_decoration_type.h"
#include "game/data/hero/powerup_base_data.h"

namespace Pellory {

/// What a decoration does while it is the active one of its kind.
class DecoratioBaseData : public PowerupBaseData {
public:
    virtual ~DecoratioBaseData() = default;

    EDecorationType DecorationType() const { return _decorationType; }
    const std::string& ShortDescription() const { return _shortDescription; }
    const std::string& ShortDescriptionLocalizeKey() const { return _shortDescriptionLocalizeKey; }

    virtual void Fields(Archive& archive) {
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

/// A decoration that also shows on every station.
class OptimizeDecoratioBaseData final : public DecoratioBaseData {
public:
    /// Each station picks one by its own index.
    const std::vector<std::string>& OptimizeSprites() const { return _optimizeSprites; }

    void Fields(Archive& archive) override {
        DecoratioBaseData::Fields(archive);
        archive("_optimizeSprites", _optimizeSprites);
    }

private:
    std::vector<std::string> _optimizeSprites;
};

/// Reads a decoration as the class that its kind calls for.
inline void Transfer(Archive& archive, std::unique_ptr<DecoratioBaseData>& decoration) {
    if (archive.IsReading()) {
        const bool isOptimize = archive.Source().Get<EDecorationType>("_decorationType") == EDecorationType::Optimize;
        decoration = isOptimize ? std::make_unique<OptimizeDecoratioBaseData>() : std::make_unique<DecoratioBaseData>();
    }
    Transfer(archive, *decoration);
}

} // namespace Pellory
