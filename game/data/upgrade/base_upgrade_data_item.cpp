/*
 * Holds the data the upgrade kinds share and builds their description text. Initialization must
 * run first, because descriptions and the effects of derived kinds go through service handles kept
 * once for all items. An item is then filled either by SetData from code or by Fields from an
 * archive, and only Fields supplies fallbacks.
 */
#include "game/data/upgrade/base_upgrade_data_item.h"

#include <fmt/format.h>

#include "engine/base/handle.h"
#include "engine/base/text.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

Handle<ILocalize> sharedLocalize;
Handle<IRestaurantsService> sharedRestaurants;

} // namespace

// The level service is accepted but not kept. A later call redirects existing items too, as none
// holds a handle of its own.
void BaseUpgradeDataItem::Initialization(ILocalize& localizeSystem, ILevelService&,
                                         IRestaurantsService& restaurantsService) {
    sharedLocalize = &localizeSystem;
    sharedRestaurants = &restaurantsService;
}

// Sets neither the description key nor the description term, and an empty title or sprite stays
// empty here.
void BaseUpgradeDataItem::SetData(CurrencyCarrier price, float value, bool buyWithWatchAdv, bool buyWithGem,
                                  int gemPrice, std::string_view sprite, std::string_view title,
                                  std::string_view localizeTitle) {
    _price = price;
    _value = value;
    _buyWithWatchAdv = buyWithWatchAdv;
    _buyWithGem = buyWithGem;
    _gemPrice = gemPrice;
    _itemSpirte = sprite;
    _title = title;
    _localizeTitleKey = localizeTitle;
}

// The translation is fetched before filling, since the placeholders stand in the translated text.
std::string BaseUpgradeDataItem::LocalizeDescription() const {
    return FillPlaceholders(sharedLocalize->GetTermTranslation(DescriptionTerm()));
}

// The enumerator's name is part of the key, so renaming one also changes the term that is looked
// up.
std::string BaseUpgradeDataItem::DescriptionTerm() const {
    if (!_descriptionTerm.empty()) {
        return _descriptionTerm;
    }
    return fmt::format("Upgrade_{}_Description", EnumName(UpgradeType()));
}

void BaseUpgradeDataItem::Fields(Archive& archive) {
    archive("_buyWithWatchAdv", _buyWithWatchAdv);
    archive("_buyWithGem", _buyWithGem);
    archive("_gemPrice", _gemPrice);
    archive("_price", _price);
    archive("_value", _value);
    archive("_title", _title);
    archive("_itemSpirte", _itemSpirte);
    archive("_localizeTitleKey", _localizeTitleKey);
    archive("_localizeDescriptionKey", _localizeDescriptionKey);

    // Has to follow the reads above, or a title from the archive would be overwritten.
    if (_title.empty()) {
        _title = _localizeTitleKey;
    }
    if (_itemSpirte.empty()) {
        _itemSpirte = DefaultSprite();
    }
}

IRestaurantsService& BaseUpgradeDataItem::RestaurantsService() {
    return *sharedRestaurants;
}

// With a value of 1.5, "{Value}" becomes "1.5". An override that skips this version leaves
// "{Value}" in the text.
std::string BaseUpgradeDataItem::FillPlaceholders(std::string_view text) const {
    return ReplaceAll(text, "{Value}", fmt::format("{}", _value));
}

// AddChef gives "icons/add_chef".
std::string BaseUpgradeDataItem::DefaultSprite() const {
    return "icons/" + ToSnakeCase(EnumName(UpgradeType()));
}

} // namespace Pellory
