/*
 * Switches between languages by loading a term table, and goes back to the language of the last
 * table when a load gives nothing. Construction starts loading the stored language; later changes
 * load either at once or in a task. These paths meet in LoadData, which replaces the table or
 * restores the language that matches it. The choice is stored before its terms have arrived, so a
 * failed load has to store the old one again.
 */
#include "framework/presentation/localize/localization_system.h"

#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/scene/engine.h"
#include "framework/presentation/localize/default_localize_loader.h"
#include "framework/presentation/localize/localization_extension.h"

namespace Orvane::inline LocalizeDomain {

LocalizationSystem::LocalizationSystem(ILocalizeResource* localizeResource, Engine& engine)
    : _defaultResource(localizeResource ? nullptr : std::make_unique<DefaultLocalizeLoader>(engine)),
      _localizeResource(localizeResource ? *localizeResource : *_defaultResource),
      _preferences(engine.Preferences()),
      _loading(LoadStoredLanguage()) {}

Routine LocalizationSystem::WaitForLoadingCoroutine() {
    co_await _loading;
}

bool LocalizationSystem::IsRTL() const {
    return _currentLanguage == ELanguageType::Fa || _currentLanguage == ELanguageType::Ar;
}

std::string LocalizationSystem::GetTermTranslation(std::string_view term) const {
    // Until the first load has ended there is no table, and the answer is an empty text rather
    // than the key.
    return _termsDictionary ? LocalizationExtension::Translate(*_termsDictionary, term) : std::string();
}

std::string LocalizationSystem::GetTermTranslation(std::string_view term, ELanguageType) const {
    return GetTermTranslation(term);
}

std::string LocalizationSystem::GetLocalizedSprite(std::string_view key) const {
    Log::Error("Localized sprites are not implemented; {} was asked for", key);
    return {};
}

void LocalizationSystem::ChangeLanguage(ELanguageType languageType) {
    if (languageType == _currentLanguage) {
        return;
    }
    const std::shared_ptr<const ILocalizationData> data = _localizeResource.LoadResource(languageType);
    SetLanguage(languageType);
    if (LoadData(data)) {
        _onLanguageChanged();
    }
}

void LocalizationSystem::ChangeLanguageAsync(ELanguageType language) {
    if (language != _currentLanguage) {
        LoadAndSwitch(language);
    }
}

Task<> LocalizationSystem::LoadStoredLanguage() {
    const auto stored =
        static_cast<ELanguageType>(_preferences.GetInt(LANGUAGE_CACH_ID, static_cast<int>(ELanguageType::None)));
    // A first run has nothing stored, reads None and starts in En.
    SetLanguage(stored == ELanguageType::None ? ELanguageType::En : stored);
    const ELanguageType wanted = _currentLanguage;
    const auto request = _localizeResource.LoadResourceAsync(wanted);
    // Without another change in between, a failed load has put _currentLanguage back to
    // _tableLanguage, which starts as En. So a stored Ar without terms leads to a second load for
    // En, while a failed En is not tried again.
    if (!LoadData(co_await request) && wanted != _currentLanguage) {
        LoadData(_localizeResource.LoadResource(_currentLanguage));
    }
    if (!_termsDictionary) {
        // Keys for texts are better than no game.
        _termsDictionary.emplace();
    }
}

Task<> LocalizationSystem::LoadAndSwitch(ELanguageType language) {
    SetLanguage(language);
    const auto request = _localizeResource.LoadResourceAsync(language);
    const std::shared_ptr<const ILocalizationData> data = co_await request;
    // A later change overrules this one.
    if (language == _currentLanguage && LoadData(data)) {
        _onLanguageChanged();
    }
}

void LocalizationSystem::SetLanguage(ELanguageType language) {
    _currentLanguage = language;
    _preferences.SetInt(LANGUAGE_CACH_ID, static_cast<int>(language));
}

bool LocalizationSystem::LoadData(const std::shared_ptr<const ILocalizationData>& data) {
    if (!data) {
        Log::Warning("Localization -> there are no terms for language {}", static_cast<int>(_currentLanguage));
        // This also overwrites the stored choice, so the next run does not start with a language
        // that has no terms.
        SetLanguage(_tableLanguage);
        return false;
    }
    _termsDictionary.emplace(static_cast<std::size_t>(data->DataCount()));
    data->FillDicTable(*_termsDictionary);
    _tableLanguage = _currentLanguage;
    return true;
}

} // namespace Orvane::inline LocalizeDomain
