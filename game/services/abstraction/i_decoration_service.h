#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/data/common/e_decoration_type.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/pellory.h"

namespace Pellory {

/// The boost's time left, and the bar that shows it, from one reading of its timer.
struct PowerUp2XBar {
    TimeSpan remaining;
    int progressSeconds = 0;
    int maxSeconds = 0;
};

/// The player's decoration cards, what the active ones do, and the timed 2x income boost.
class IDecorationService {
public:
    virtual ~IDecorationService() = default;

    virtual int PowerUp2xDefaultMulti() const = 0;
    virtual int MaxPowerUp2XSeconds() const = 0;
    virtual int ProgressPowerUp2XSeconds() const = 0;
    virtual PowerUp2XBar GetPowerUp2XBar() const = 0;
    virtual bool CanAddMoreTime() const = 0;
    /// What earned coins are multiplied by: 1 while the boost is off.
    virtual float Get2XBoosterCoefficient() const = 0;
    virtual void AddTimeFor2xIncome() = 0;
    virtual TimeSpan GetPowerUp2XRemainTime() const = 0;

    virtual void SetPowerUpActivation(std::string_view cartName, bool isActive) = 0;
    /// The caller makes sure that the player holds enough cards.
    virtual void LevelUpCart(std::string_view cartName, int cartCoust) = 0;

    // Each is 1 without an active decoration of that effect. Order time and upgrade cost are divided by theirs.
    virtual float TipAmountFactor() const = 0;
    virtual float CustomerOrderTimeFactor() const = 0;
    virtual float AdboosterTimeFactor() const = 0;
    virtual float TotalIncomeFactor() const = 0;
    virtual float UpgradeCostFactor() const = 0;

    virtual int UpgradeHeroGemCost(int level) const = 0;
    virtual int UpgradeDecorationCartCost(int level) const = 0;
    virtual float CalculateDecorationEffect(std::string_view powerUpName) const = 0;
    virtual float GetPowerUpNextEffect(std::string_view powerUpName) const = 0;
    virtual bool IsDecorationItemActive(std::string_view itemName) const = 0;
    virtual bool IsPowerupAvailable(std::string_view cartName) const = 0;
    virtual EPowerupEffect GetPowerupEffect(std::string_view powerupName) const = 0;
    /// True when the decoration is new to the player; it then becomes the active one of its kind.
    virtual bool AddCart(std::string_view decorationName, int count) = 0;
    virtual int GetCartLevel(std::string_view cartName) const = 0;
    virtual int GetCartCount(std::string_view cartName) const = 0;

    virtual std::string GetActiveDecorationByType(EDecorationType decorationType) const = 0;
    virtual std::vector<std::string> GetDecorationByType(EDecorationType decorationType) const = 0;
    virtual void SwitchDecoration(std::string_view decorationName, EDecorationType decorationType) = 0;
    /// What the active `Optimize` decoration puts on a station; empty without one.
    virtual std::string GetFoodMakerDecorationSprite(int decorationSpriteIndex) const = 0;
    virtual std::string GetPowerupEffectSprite(std::string_view cartName) const = 0;

    /// True until the player has seen the decoration's "new" mark.
    virtual bool HaveNotif(std::string_view decorationName) const = 0;
    virtual void SetNotifSeen(std::string_view decorationName) = 0;
    virtual bool HaveAnyNewDecoration() const = 0;
    virtual bool IsAnyNewDecoration(EDecorationType decorationType) const = 0;
    virtual const std::string& GetDecorationShortDescription(std::string_view powerupName) const = 0;
    virtual const std::string& GetDecorationShortDescriptionLocalizeKey(std::string_view powerupName) const = 0;
    virtual bool IsDecorationMoreThanOne(EDecorationType decorationType) const = 0;
};

} // namespace Pellory
