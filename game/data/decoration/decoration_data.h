/*
 * Extends the general power-up holding with what a decoration needs besides: its kind, whether it
 * is active and whether its notification was seen. The setters change this object alone, so
 * keeping one active decoration of a kind is up to the caller.
 */
#pragma once

#include "game/data/common/e_decoration_type.h"
#include "game/data/hero/powerup_data.h"

namespace Pellory {

/// The player's holding of one decoration.
class DecorationData final : public PowerupData {
public:
    DecorationData() = default;
    // A new holding starts inactive and unseen, through the initialisers of the fields below.
    DecorationData(std::string_view powerUpName, int count, int level, EDecorationType decorationType)
        : PowerupData(powerUpName, count, level), _decorationType(decorationType) {}

    bool IsPowerUpActive() const { return _isPowerUpActive; }
    void SetIsPowerUpActive(bool isActive) { _isPowerUpActive = isActive; }
    EDecorationType DecorationType() const { return _decorationType; }
    bool IsNotifSeen() const { return _isNotifSeen; }
    void SetIsNotifSeen(bool isSeen) { _isNotifSeen = isSeen; }

    void Fields(Archive& archive) {
        // Without this call the part held by `PowerupData` would be neither read nor written.
        PowerupData::Fields(archive);
        archive("_isPowerUpActive", _isPowerUpActive);
        archive("_decorationType", _decorationType);
        archive("_isNotifSeen", _isNotifSeen);
    }

private:
    bool _isPowerUpActive = false;
    EDecorationType _decorationType = EDecorationType::Blessing;
    bool _isNotifSeen = false;
};

} // namespace Pellory
