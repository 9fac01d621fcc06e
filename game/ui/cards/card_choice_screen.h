#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

/// A list of owned cards to choose one from, which ends with a way to the shop for more.
class CardChoiceScreen : public BaseScreenItem {
public:
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

protected:
    void Configure(const JsonView& settings) override;
    /// Replaces the cards under Root, and gives their number.
    virtual int LoadCards() = 0;

    SceneObject& Root() const { return _list->Content(); }
    void RebuildList();

private:
    void RefreshTexts() override {
        if (_hasCards) {
            RebuildList();
        }
    }
    void OnUnlockMoreButtonClicked();
    void OnCloseButtonClicked() { CloseSelf(); }

    Button* _closeButton = nullptr;
    ScrollView* _list = nullptr;
    Button* _unlockMoreButton = nullptr;
    SceneObject* _unlockMoreButtonRoot = nullptr;
    bool _isBehindShop = false;
    bool _hasCards = false;
};

} // namespace Pellory
