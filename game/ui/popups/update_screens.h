#pragma once

#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

/// Sends the player to the store for a newer version, and quits.
class AppUpdateScreen : public BaseScreenItem {
public:
    void OnInitialized() override;

private:
    void UpdateButtonClicked();
};

/// The update that the game cannot go on without.
class ForceUpdateScreen final : public AppUpdateScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "ForceUpdateScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

private:
    void QuitButtonClicked();
};

/// The update that the player may put off.
class RecommendUpdateScreen final : public AppUpdateScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "RecommendedUpdateScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
};

} // namespace Pellory
