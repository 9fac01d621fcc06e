/*
 * Declares a screen whose offers come from its child objects in the scene, so the list is not
 * fixed in code. OnInitialized hands the offers their services and has to run before OnShow
 * reaches them.
 */
#pragma once

#include <vector>

#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/common/e_pack_offers_types.h"

namespace Pellory {

class ILevelService;
class ShopItemPackOfferBase;

/// Presents one timed offer.
class PackOffersScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "PackOffersScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }

    /// `None` leaves the offer that is showing.
    void SetData(EPackOffersTypes offersType);

    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;
    void OnCloseButtonClicked();

    // Collected in Configure and not owned. Base pointers let the screen treat each kind of offer
    // alike.
    std::vector<ShopItemPackOfferBase*> _packOffers;
    ILevelService* _levelService = nullptr;
    IAnalytic* _analytic = nullptr;
};

} // namespace Pellory
