#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "game/services/abstraction/i_booster.h"

namespace Pellory {

/// The table entry of a booster; `Kind` is the contract that marks what it does.
template <class Kind>
class BoosterData : public Kind {
public:
    const std::string& BoosterName() const override { return _boosterName; }
    const std::string& MusicEffectName() const override { return _musicEffect; }
    const std::string& BoosterTimeRemoteKey() const override { return _boosterTimeRemoteKey; }
    const std::string& IconSprite() const override { return _iconSprite; }
    const std::string& FlyingButtonSprite() const override { return _flyingButtonSprite; }

    void Fields(Archive& archive) {
        archive("_boosterName", _boosterName);
        archive.Required("_boosterTimeRemoteKey", _boosterTimeRemoteKey);
        archive("_iconSprite", _iconSprite);
        archive("_musicEffect", _musicEffect);
        archive("_flyingButtonSprite", _flyingButtonSprite);
    }

private:
    std::string _boosterName;
    std::string _boosterTimeRemoteKey;
    std::string _iconSprite;
    std::string _musicEffect;
    std::string _flyingButtonSprite;
};

/// The investor's boost to what customers pay.
class ProfitMultiBoosterData final : public BoosterData<IProfitMultiBooster> {
public:
    static constexpr std::string_view ASSET_NAME = "ProfitMultiBooster";

    EBoosterEffectType EffectType() const override { return EBoosterEffectType::Income5x; }
};

/// The investor's boost to everybody's speed.
class SpeedBoosterData final : public BoosterData<ISpeedBooster> {
public:
    static constexpr std::string_view ASSET_NAME = "AllSpeedBooster";

    EBoosterEffectType EffectType() const override { return EBoosterEffectType::AllSpeed; }
    const std::string& MusicName() const { return _musicName; }

    void Fields(Archive& archive) {
        BoosterData::Fields(archive);
        archive("_musicName", _musicName);
    }

private:
    std::string _musicName;
};

/// Reads the kind that the entry's "type" names by its `ASSET_NAME`.
void Transfer(Archive& archive, std::unique_ptr<IBooster>& booster);

} // namespace Pellory
