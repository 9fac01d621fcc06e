/*
 * Shows the upgrades for sale as pooled rows and keeps track of those it has out. OnInitialized
 * has to run first, as it fetches the services that OnShow uses. A tutorial can ask for the first
 * row's button and lock the close button.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_pool.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/popups/hide_hud_button.h"

namespace Orvane {
class ScrollView;
} // namespace Orvane

namespace Pellory {

class IUpgradeService;
class UpgradeItem;

/// The restaurant's one-time upgrades that are not bought yet.
class UpgradeScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "UpgradeScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

    /// The first row's coin button; null when nothing is left to buy.
    SceneObject* GetFirstItemPoint() const;
    bool CloseBuutonLuckedByTutorial() const { return _closeBuutonLuckedByTutorial; }
    void SetCloseBuutonLuckedByTutorial(bool isLocked) { _closeBuutonLuckedByTutorial = isLocked; }

private:
    void Configure(const JsonView& settings) override;
    void FillRows();
    void ClearRows();
    void OnItemRemoved(UpgradeItem& row);
    void OnCloseClicked();

    SceneObject* _allUpgradesDone = nullptr;
    ScrollView* _scroll = nullptr;
    // Empty until OnInitialized, because it is built from a button part and the screen handler.
    std::optional<HideHUDButton> _hideHUDButton;

    IUpgradeService* _upgradeService = nullptr;
    IEvent* _event = nullptr;
    IPool* _pool = nullptr;
    IAudioEffect* _audioEffect = nullptr;

    // The rows now borrowed from the pool, in display order. A row must leave this list whenever
    // it goes back.
    std::vector<UpgradeItem*> _lastItems;
    bool _closeBuutonLuckedByTutorial = false;
};

} // namespace Pellory
