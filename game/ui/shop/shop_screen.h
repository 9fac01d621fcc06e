#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/shop/wallet_labels.h"

namespace Pellory {

class IAdvertiseService;
class ILevelService;
class ShopItemBase;

/// The shop's shelves: the pack offers first, each staying at its current price once its time is up, then chests,
/// coins and gems.
class ShopScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "ShopScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool HasBlackScreen() const override { return false; }

    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

private:
    /// The shelf's items read their texts when shown, so only an open shop shows them again.
    void RefreshTexts() override;
    void Configure(const JsonView& settings) override;
    void OnCloseButtonClicked();
    void Report(std::string_view key) const;

    std::vector<ShopItemBase*> _shopItems;
    SceneObject* _noAdsObject = nullptr;
    ScrollView* _scroll = nullptr;
    WalletLabels _wallet;
    bool _isOpen = false;

    IAdvertiseService* _advertiseService = nullptr;
    IEvent* _event = nullptr;
    ILevelService* _levelService = nullptr;
    IAnalytic* _analytic = nullptr;
};

} // namespace Pellory
