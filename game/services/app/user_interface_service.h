/*
 * Answers what screens ask about button unlocks, button colours, the canvas size and the texts of
 * prices, ranks and countdowns. Colours are read by fixed position from two collections held here,
 * while the unlock flags come as pairs of getter and setter. The services it leans on are pointers
 * that start null and are reached through a tuple, so they have to be set before a member that
 * uses them runs.
 */
#pragma once

#include <tuple>

#include "framework/core/resource/color_collection.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {

class ILevelService;

/// Serves the screens from the stored flags and the configured colours.
class UserInterfaceService final : public IUserInterfaceService {
public:
    // std::tie gives references to the pointer members themselves, so whoever takes the tuple can
    // assign them; a tuple of copies would leave the members null.
    auto Injected() { return std::tie(_storage, _levelService, _localize); }
    void Initialization(IVariableDatabase& variableDatabase);

    bool IsUpgradeButtonUnlocked() const override;
    void SetIsUpgradeButtonUnlocked(bool isUnlocked) override;
    bool IsRenovateButtonUnlocked() const override;
    void SetIsRenovateButtonUnlocked(bool isUnlocked) override;
    bool Is2xButtonUnlocked() const override;
    void SetIs2xButtonUnlocked(bool isUnlocked) override;

    // Position decides meaning: the cost, label and enabled text read entries 0, 1 and 2, so
    // reordering the configured colours changes the button.
    Color UpgradeButtonCostDisableColor() const override { return _upgradeButtonColors[0]; }
    Color UpgradeButtonLabelDisableColor() const override { return _upgradeButtonColors[1]; }
    Color UpgradeButtonTextEnableColor() const override { return _upgradeButtonColors[2]; }
    Color ClaimHeroButtonEnabledColor() const override { return _claimHeroButtonColors[0]; }
    Color ClaimHeroButtonDisabledColor() const override { return _claimHeroButtonColors[1]; }
    Vector2 CanvasSize() const override { return {1080.0f, 1920.0f}; }
    bool CanShowHeroOfDayButton() const override;

    std::string FestivalTimeFormat(TimeSpan timeSpan) const override;
    std::string GetUserRankRange(int userRankIndex, std::span<const RankRange> ranges) const override;
    std::string GetNormalPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const override;
    std::string GetOffPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const override;
    std::string GetIncreasedPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const override;

private:
    IStorage* _storage = nullptr;
    ILevelService* _levelService = nullptr;
    /// The countdowns' unit letters; without it they are English.
    ILocalize* _localize = nullptr;
    ColorCollection _upgradeButtonColors;
    ColorCollection _claimHeroButtonColors;
};

} // namespace Pellory
