/*
 * Connects the settings controls to the profile, sound and localisation services. Configure must
 * come first, because OnInitialized already uses the controls. Name and sound states are read
 * again on each show, while the language is read once at initialisation. Changes go straight to
 * the services, with no separate save step.
 */
#include "game/ui/popups/setting_screen.h"

#include <algorithm>
#include <array>

#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/data/keys/variable_key.h"
#include "game/services/abstraction/i_profile_service.h"
#include "game/ui/popups/store_page.h"

namespace Pellory {

namespace {

/// In the order of the dropdown's options.
constexpr std::array LANGUAGES{ELanguageType::En, ELanguageType::Fr};

} // namespace

void SettingScreen::Configure(const JsonView&) {
    _usernameInput = Part<TextInput>("usernameInput");
    _sfxToggle = Part<Toggle>("sfxToggle");
    _musicToggle = Part<Toggle>("musicToggle");
    _languageDropdown = Part<Dropdown>("languageDropdown");
}

void SettingScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_profileService, _audioLoop, _audioEffect, _variableDatabase, _localizationSystem,
                                     _device);
    // Done before the listeners are added, so setting the first value cannot reach
    // LanguageDropdownValueChanged and change the language.
    ChangeLanguageDropdownValue();
    SetButtonsListener();
}

void SettingScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    SetUi();
}

void SettingScreen::SetButtonsListener() {
    _usernameInput->Submitted.Add({this, &SettingScreen::SubmitUsername});
    _sfxToggle->ValueChanged.Add({this, &SettingScreen::OnSfxToggleChanged});
    _musicToggle->ValueChanged.Add({this, &SettingScreen::OnMusicToggleChange});
    _languageDropdown->ValueChanged.Add({this, &SettingScreen::LanguageDropdownValueChanged});
    Part<Button>("editUsernameButton")->Clicked.Add({this, &SettingScreen::EditUsernameClicked});
    Part<Button>("rateUsButton")->Clicked.Add({this, &SettingScreen::OnRateUsButtonClicked});
    Part<Button>("privacyPolicyButton")->Clicked.Add({this, &SettingScreen::OnPrivacyPolicyButtonClicked});
    Part<Button>("closeButton")->Clicked.Add({this, &SettingScreen::CloseSelf});
}

void SettingScreen::ChangeLanguageDropdownValue() {
    const auto current = std::ranges::find(LANGUAGES, _localizationSystem->CurrentLanguage());
    // A language missing from LANGUAGES leaves the dropdown as it is. Otherwise the position in
    // the array is the option number, so Fr gives 1.
    if (current != LANGUAGES.end()) {
        _languageDropdown->SetValue(static_cast<int>(current - LANGUAGES.begin()));
    }
}

// Runs on each show, after the listeners are attached. If setting a toggle raises ValueChanged,
// the handler only writes back the state just read.
void SettingScreen::SetUi() {
    // The same limit goes to the input and to the name lookup, and it is set on the input before
    // the text.
    const int limit = _profileService->DisplayNameLimit();
    _usernameInput->SetCharacterLimit(limit);
    _usernameInput->SetText(_profileService->GetDisplayName(limit));
    _sfxToggle->SetIsOn(_audioEffect->SfxEnableState());
    _musicToggle->SetIsOn(_audioLoop->MusicEnableState());
}

void SettingScreen::EditUsernameClicked() {
    // Only activates the input; the name is stored when the input raises Submitted.
    _usernameInput->Activate();
}

void SettingScreen::SubmitUsername(const std::string& username) {
    _profileService->SetDisplayName(username, nullptr);
}

void SettingScreen::LanguageDropdownValueChanged(int option) {
    // Options past the end of LANGUAGES are ignored. A language added to the dropdown therefore
    // does nothing until it is added to the array at the same position.
    if (std::cmp_less(option, LANGUAGES.size())) {
        _localizationSystem->ChangeLanguage(LANGUAGES[static_cast<std::size_t>(option)]);
    }
}

void SettingScreen::OnRateUsButtonClicked() {
    OpenStorePage(*_device);
}

void SettingScreen::OnPrivacyPolicyButtonClicked() {
    _device->OpenAddress(_variableDatabase->GetVariable<std::string>(VariableKey::PRIVACY_POLICY_KEY));
}

} // namespace Pellory
