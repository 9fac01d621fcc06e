/*
 * Answers small questions for the screens: which buttons are unlocked, which colors they use, and
 * how times, ranks and prices are written. Initialization must run first for the colors, which are
 * copied out of the variable database. The unlock flags are not held here but read from and
 * written to storage on each call, while the text methods build their result from their arguments
 * and, for countdowns, the translated unit names.
 */
#include "game/services/app/user_interface_service.h"

#include <fmt/core.h>

#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/utility.h"
#include "game/data/festival/festival_reward_data.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/variable_key.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {
namespace {

// These texts are the keys under which the flags are saved. Changing one would make a button that
// was already unlocked read as locked.
constexpr std::string_view UPGRADE_BUTTON_UNLOCK_KEY = "IsUpgradeButtonUnlocked";
constexpr std::string_view RENOVATE_BUTTON_UNLOCK_KEY = "IsRenovateButtonUnlocked";
constexpr std::string_view BOOSTER_BUTTON_UNLOCK_KEY = "Is2xButtonUnlocked";
// The comparison includes the bound, so level 3 itself shows the button.
constexpr int HERO_OF_DAY_MIN_LEVEL = 3;

// Returns a copy, so the colors kept by the service do not depend on the asset staying loaded.
ColorCollection ReadColors(IVariableDatabase& variableDatabase, std::string_view key) {
    const auto* colors = variableDatabase.GetDataObject<ColorCollection>(key);
    if (!colors) {
        // Failing here names the asset at set-up, where a null pointer would otherwise be
        // dereferenced just below.
        throw DataError(fmt::format("The asset \"{}\" is missing or faulty", key));
    }
    return *colors;
}

} // namespace

void UserInterfaceService::Initialization(IVariableDatabase& variableDatabase) {
    _upgradeButtonColors = ReadColors(variableDatabase, VariableKey::UPGRADE_BUTTON_COLOR_COLLECTION_KEY);
    // Read after the first collection is already assigned, so a failure here leaves the upgrade
    // colors set and the claim colors as they were.
    _claimHeroButtonColors = ReadColors(variableDatabase, VariableKey::CLAIM_HERO_BUTTON_COLOR_COLLECTION_KEY);
}

bool UserInterfaceService::IsUpgradeButtonUnlocked() const {
    // A player with no saved flag gets false, so the button starts out locked. The two flags below
    // follow the same rule.
    return _storage->GetValue(UPGRADE_BUTTON_UNLOCK_KEY, false);
}

void UserInterfaceService::SetIsUpgradeButtonUnlocked(bool isUnlocked) {
    _storage->SetValue(UPGRADE_BUTTON_UNLOCK_KEY, isUnlocked);
}

bool UserInterfaceService::IsRenovateButtonUnlocked() const {
    return _storage->GetValue(RENOVATE_BUTTON_UNLOCK_KEY, false);
}

void UserInterfaceService::SetIsRenovateButtonUnlocked(bool isUnlocked) {
    _storage->SetValue(RENOVATE_BUTTON_UNLOCK_KEY, isUnlocked);
}

bool UserInterfaceService::Is2xButtonUnlocked() const {
    return _storage->GetValue(BOOSTER_BUTTON_UNLOCK_KEY, false);
}

void UserInterfaceService::SetIs2xButtonUnlocked(bool isUnlocked) {
    _storage->SetValue(BOOSTER_BUTTON_UNLOCK_KEY, isUnlocked);
}

bool UserInterfaceService::CanShowHeroOfDayButton() const {
    return _levelService->IsLevelGreaterThanOrEqual(HERO_OF_DAY_MIN_LEVEL);
}

std::string UserInterfaceService::FestivalTimeFormat(TimeSpan timeSpan) const {
    Utility::CountdownUnits units;
    // Without a localizer the units keep their default values, and the countdown is still
    // formatted.
    if (_localize) {
        // The translations are matched to the fields by position, so days, hours, minutes and
        // seconds must stay in the order CountdownUnits declares.
        units = {_localize->GetTermTranslation(LocalizeKey::Time_Days),
                 _localize->GetTermTranslation(LocalizeKey::Time_Hours),
                 _localize->GetTermTranslation(LocalizeKey::Time_Minutes),
                 _localize->GetTermTranslation(LocalizeKey::Time_Seconds)};
    }
    return Utility::CountdownFormat(timeSpan, units);
}

std::string UserInterfaceService::GetUserRankRange(int userRankIndex, std::span<const RankRange> ranges) const {
    // std::ssize is signed, so the index is compared without turning a negative one into a huge
    // number. With three ranges, 0 to 2 are valid; -1 and 3 give an empty text.
    if (userRankIndex < 0 || userRankIndex >= std::ssize(ranges)) {
        return {};
    }
    // A range from 4 to 10 is written "4–10"; one with equal ends is not shortened, so it reads
    // "1–1".
    const RankRange& range = ranges[static_cast<std::size_t>(userRankIndex)];
    // An en dash, as ranges are set in print.
    return fmt::format("{}\u2013{}", range.Min(), range.Max());
}

std::string UserInterfaceService::GetNormalPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const {
    // The amount comes first, then a space and the code, as in "4.99 EUR". The two methods below
    // keep this layout and differ only in the price they read.
    return fmt::format("{} {}", purchaseItemData.Price(), purchaseItemData.CurrencyCode());
}

std::string UserInterfaceService::GetOffPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const {
    return fmt::format("{} {}", purchaseItemData.OffPrice(), purchaseItemData.CurrencyCode());
}

std::string UserInterfaceService::GetIncreasedPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const {
    // Nothing here checks whether the item is on offer; choosing among the three prices is left to
    // the caller.
    return fmt::format("{} {}", purchaseItemData.IncreasedPrice(), purchaseItemData.CurrencyCode());
}

} // namespace Pellory
