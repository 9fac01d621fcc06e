#pragma once

#include <optional>

#include "engine/base/trackable.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/core/storage/i_storage.h"
#include "game/data/decoration/decoratio_base_data.h"
#include "game/data/models/decoration_data_model.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/cards/powerup_table.h"

namespace Pellory {

class IHeroService;
class IRemoteService;
class ITimeService;

/// Owns the decoration cards, keeps one of each kind active, and runs the 2x income boost.
class DecorationService final : public IDecorationService, public Trackable {
public:
    static constexpr std::string_view DECORATION_DATA_COLLECTION = "DecorationDataCollection";
    static constexpr std::string_view POWER_UP_2X_TIME_KEY = "PUTK";
    /// In minutes: an ad may lengthen the boost while less than this minus one ad's minutes are left.
    static constexpr int POWER_UP_2X_MAX_TIME = 30;
    static constexpr int POWER_UP_DEDAULT_MULTI = 2;

    using Dependencies =
        Needs<ITimeService&, IStorage&, IRemoteService&, IEvent&, IVariableDatabase&, ISpriteDatabase&>;

    DecorationService(ITimeService& timeService, IStorage& storage, IRemoteService& remoteService, IEvent& event,
                      IVariableDatabase& variableDatabase, ISpriteDatabase& spriteDatabase);
    void Initialization(IHeroService& heroService);

    int PowerUp2xDefaultMulti() const override { return POWER_UP_DEDAULT_MULTI; }
    int MaxPowerUp2XSeconds() const override;
    int ProgressPowerUp2XSeconds() const override;
    PowerUp2XBar GetPowerUp2XBar() const override;
    bool CanAddMoreTime() const override;
    float Get2XBoosterCoefficient() const override;
    void AddTimeFor2xIncome() override;
    TimeSpan GetPowerUp2XRemainTime() const override;
    void SetPowerUpActivation(std::string_view cartName, bool isActive) override;
    void LevelUpCart(std::string_view cartName, int cartCoust) override;
    float TipAmountFactor() const override { return Factor(EPowerupEffect::TipAmount); }
    float CustomerOrderTimeFactor() const override { return Factor(EPowerupEffect::CustomerOrderTime); }
    float AdboosterTimeFactor() const override { return Factor(EPowerupEffect::AdBoostTime); }
    float TotalIncomeFactor() const override { return Factor(EPowerupEffect::Income); }
    float UpgradeCostFactor() const override { return Factor(EPowerupEffect::UpgradeCost); }
    int UpgradeHeroGemCost(int level) const override;
    int UpgradeDecorationCartCost(int level) const override;
    float CalculateDecorationEffect(std::string_view powerUpName) const override;
    float GetPowerUpNextEffect(std::string_view powerUpName) const override;
    bool IsDecorationItemActive(std::string_view itemName) const override {
        return _dataModel->IsDecorationItemActive(itemName);
    }
    bool IsPowerupAvailable(std::string_view cartName) const override { return GetCartLevel(cartName) > 0; }
    EPowerupEffect GetPowerupEffect(std::string_view powerupName) const override {
        return Powerup(powerupName).Effect();
    }
    bool AddCart(std::string_view decorationName, int count) override;
    int GetCartLevel(std::string_view cartName) const override { return _dataModel->GetCardLevel(cartName); }
    int GetCartCount(std::string_view cartName) const override { return _dataModel->GetCardCount(cartName); }
    std::string GetActiveDecorationByType(EDecorationType decorationType) const override {
        return _dataModel->GetActiveDecorationByType(decorationType);
    }
    std::vector<std::string> GetDecorationByType(EDecorationType decorationType) const override {
        return _dataModel->GetDecorationByType(decorationType);
    }
    void SwitchDecoration(std::string_view decorationName, EDecorationType decorationType) override;
    std::string GetFoodMakerDecorationSprite(int decorationSpriteIndex) const override;
    std::string GetPowerupEffectSprite(std::string_view cartName) const override;
    bool HaveNotif(std::string_view decorationName) const override { return _dataModel->HaveNotif(decorationName); }
    void SetNotifSeen(std::string_view decorationName) override;
    bool HaveAnyNewDecoration() const override;
    bool IsAnyNewDecoration(EDecorationType decorationType) const override;
    const std::string& GetDecorationShortDescription(std::string_view powerupName) const override {
        return Powerup(powerupName).ShortDescription();
    }
    const std::string& GetDecorationShortDescriptionLocalizeKey(std::string_view powerupName) const override {
        return Powerup(powerupName).ShortDescriptionLocalizeKey();
    }
    bool IsDecorationMoreThanOne(EDecorationType decorationType) const override {
        return GetDecorationByType(decorationType).size() > 1;
    }

private:
    /// What the boost's rules take from the published minutes of an ad and the televisions held. Both change seldom,
    /// and the head-up display asks every frame, so it is worked out again only when one of them changes.
    struct BoostLimits {
        /// The minutes that one ad adds, before any decoration's help.
        int adMinutes = 0;
        /// An ad is offered while none runs, or less than this is left.
        TimeSpan adAllowedBelow;
        /// The most that the boost can have left under the minutes in force.
        TimeSpan longest;
        /// The most that any ad can have left it, whatever the minutes were when it was watched: the boost is pulled
        /// in to this only, so that minutes published lower later take back nothing already granted.
        TimeSpan longestGranted;
    };

    const BoostLimits& Limits() const;
    void ForgetLimits() { _limits.reset(); }
    /// The help of the best television held: switching to a weaker one takes back nothing already granted.
    float BestAdBoostFactor() const;
    const DecoratioBaseData& Powerup(std::string_view name) const;
    float Factor(EPowerupEffect effect) const;

    IRemoteService& _remoteService;
    ITimeService& _timeService;
    IEvent& _event;
    IVariableDatabase& _variableDatabase;
    IHeroService* _heroService = nullptr;
    ISpriteDatabase& _spriteDatabase;
    DecorationDataModel* _dataModel = nullptr;
    PowerupTable<DecoratioBaseData> _decorationBaseData;
    mutable std::optional<BoostLimits> _limits;
};

} // namespace Pellory
