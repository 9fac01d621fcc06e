/*
 * Declares the HUD screen, which the back action cannot close and which asks for no black screen
 * behind it.
 */
#pragma once

#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

class MainMenuFooter;
class MainMenuHeader;

/// The head-up display, which stays under every other screen.
class MainMenuScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "MainMenuScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool CanCloseByBack() const override { return false; }
    bool HasBlackScreen() const override { return false; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

    // Header and Footer dereference pointers that Configure fills, so they must not be called
    // earlier. The references give access to the parts without handing over ownership.
    MainMenuHeader& Header() const { return *_mainMneuHeader; }
    MainMenuFooter& Footer() const { return *_mainMenuFooter; }

private:
    void Configure(const JsonView& settings) override;

    MainMenuFooter* _mainMenuFooter = nullptr;
    MainMenuHeader* _mainMneuHeader = nullptr;
};

} // namespace Pellory
