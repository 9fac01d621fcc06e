/*
 * Declares a screen that keeps the last purchase, so that its texts and cards can be built again
 * without the caller. InjectProperties must come before SetData, because SetData goes straight on
 * to RefreshTexts, which uses the services.
 */
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/core/event/i_event.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/shop/purchased_items.h"
#include "game/pellory.h"

namespace Pellory {

class ChestCardBaseData;
class ChestCart;
class IChestService;
class IShopService;

/// Lays out what a bought offer held, one card for each thing.
class PackOffersResultScreen final : public BaseScreenItem, public IPointerHandler {
public:
    static constexpr std::string_view SCREEN_NAME = "PackOffersResultScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }

    void SetData(const PurchasedItems& purchasedItems, std::string_view packageNameKey);

    void InjectProperties(IServiceProvider& services) override;
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;
    /// Shows the purchase that SetData gave.
    void RefreshTexts() override;
    void OnPointerClick(const PointerEvent& event) override;
    void ShowItem(const PurchasedItem& item);
    void ShowCard(const ChestCardBaseData* card, int count, bool isNew, std::string title);

    Label* _purchasedPackageNameLabel = nullptr;
    // The number of these views is the limit on how many cards one purchase can show.
    std::vector<ChestCart*> _chestCarts;
    PurchasedItems _purchasedItems;
    std::string _packageNameKey;
    // Views used so far in the current build, and so also the index of the next free one. It never
    // passes the size of _chestCarts.
    std::size_t _shownCount = 0;
    // Taps since the last SetData.
    int _clickCount = 0;

    ILocalize* _localize = nullptr;
    IShopService* _shopService = nullptr;
    IChestService* _chestService = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
