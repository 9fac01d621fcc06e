#pragma once

#include <string>
#include <string_view>

#include "framework/presentation/localize/i_localize.h"
#include "game/services/abstraction/i_upgrade_data_item.h"

namespace Pellory {

class ILevelService;
class IRestaurantsService;

/// What every kind of upgrade item has in common: a price, an amount, a title and a picture.
class BaseUpgradeDataItem : public IUpgradeDataItem {
public:
    /// Items are plain data and share their services. Called at every start, before an item is shown or applied.
    static void Initialization(ILocalize& localizeSystem, ILevelService& levelService,
                               IRestaurantsService& restaurantsService);

    void SetData(CurrencyCarrier price, float value, bool buyWithWatchAdv, bool buyWithGem, int gemPrice,
                 std::string_view sprite, std::string_view title, std::string_view localizeTitle);

    const std::string& ItemSprite() const override { return _itemSpirte; }
    CurrencyCarrier Price() const override { return _price; }
    int GemPrice() const override { return _gemPrice; }
    std::string Description() const override { return LocalizeDescription(); }
    /// The kind's term in the current language, with its amounts filled in.
    std::string LocalizeDescription() const;
    const std::string& Title() const override { return _title; }
    const std::string& LocalizeTitleKey() const override { return _localizeTitleKey; }
    const std::string& LocalizeDescriptionKey() const { return _localizeDescriptionKey; }
    float Value() const override { return _value; }
    bool BuyWithWatchAd() const override { return _buyWithWatchAdv; }
    bool BuyWithGem() const override { return _buyWithGem; }

    /// "Upgrade_AddChef_Description" for `AddChef`, unless the item was given a term of its own.
    std::string DescriptionTerm() const;
    /// For a generated list that words a kind in its own way, as the farm does. Tables cannot set it.
    void SetDescriptionTerm(std::string_view term) { _descriptionTerm = term; }

    virtual void Fields(Archive& archive);

protected:
    static IRestaurantsService& RestaurantsService();

    virtual std::string FillPlaceholders(std::string_view text) const;
    /// For an item whose table names no picture.
    virtual std::string DefaultSprite() const;

private:
    bool _buyWithWatchAdv = false;
    bool _buyWithGem = false;
    int _gemPrice = 0;
    CurrencyCarrier _price;
    float _value = 1.0f;
    std::string _title;
    std::string _itemSpirte;
    std::string _localizeTitleKey;
    std::string _localizeDescriptionKey;
    std::string _descriptionTerm;
};

} // namespace Pellory
