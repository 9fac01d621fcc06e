/*
 * Declares the settings screen, which holds pointers to its controls and services but no copy of
 * any setting. The services own the values: SetUi reads them into the controls, and the handlers
 * write the player's changes back.
 */
#pragma once

#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/audio/i_audio_loop.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Orvane {
class Dropdown;
class IDevice;
class TextInput;
class Toggle;
} // namespace Orvane

namespace Pellory {

class IProfileService;

/// Sound, the player's name, the language, and the links to the store and the privacy policy.
class SettingScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "SettingScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    void SetButtonsListener();
    void ChangeLanguageDropdownValue();
    void SetUi();

    void EditUsernameClicked();
    void SubmitUsername(const std::string& username);
    // Takes effect at once, and SetUi reads the state back from the same service at the next show.
    void OnSfxToggleChanged(bool isOn) { _audioEffect->SetSfxEnableState(isOn); }
    void OnMusicToggleChange(bool isOn) { _audioLoop->SetMusicEnableState(isOn); }
    void LanguageDropdownValueChanged(int option);
    void OnRateUsButtonClicked();
    void OnPrivacyPolicyButtonClicked();

    // Found by Configure, and needed by OnInitialized when it adds the listeners.
    TextInput* _usernameInput = nullptr;
    Toggle* _sfxToggle = nullptr;
    Toggle* _musicToggle = nullptr;
    Dropdown* _languageDropdown = nullptr;

    // Filled in by OnInitialized; the handlers use them without a null check, so they must not run
    // earlier.
    IProfileService* _profileService = nullptr;
    IAudioLoop* _audioLoop = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IVariableDatabase* _variableDatabase = nullptr;
    ILocalize* _localizationSystem = nullptr;
    IDevice* _device = nullptr;
};

} // namespace Pellory
