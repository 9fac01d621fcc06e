/*
 * Declares the service that gives texts in the player's language and signals when that language
 * has changed. The table and the language it belongs to are kept beside the chosen language, so a
 * failed change can be undone. Loading starts with construction, and whoever needs texts early
 * waits for that first task.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/base/routine.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/localize/i_localize_resource.h"

namespace Orvane {
class Engine;
class Preferences;
} // namespace Orvane

namespace Orvane::inline LocalizeDomain {

/// Holds the term table of the current language, and remembers that language between runs.
class LocalizationSystem final : public ILocalize, public Trackable {
public:
    static constexpr std::string_view LANGUAGE_CACH_ID = "LCID";

    using Dependencies = Needs<ILocalizeResource*, Engine&>;
    // A null resource is allowed and makes the system create its own default loader.
    LocalizationSystem(ILocalizeResource* localizeResource, Engine& engine);

    Task<> WaitForLoading() { return _loading; }
    Routine WaitForLoadingCoroutine();

    Signal<>& OnLanguageChanged() override { return _onLanguageChanged; }
    bool IsRTL() const override;
    ELanguageType CurrentLanguage() const override { return _currentLanguage; }
    std::string GetTermTranslation(std::string_view term) const override;
    std::string GetTermTranslation(std::string_view term, ELanguageType languageType) const override;
    std::string GetLocalizedSprite(std::string_view key) const override;
    void ChangeLanguage(ELanguageType languageType) override;
    void ChangeLanguageAsync(ELanguageType language) override;

private:
    Task<> LoadStoredLanguage();
    Task<> LoadAndSwitch(ELanguageType language);
    void SetLanguage(ELanguageType language);
    /// Takes `data` as the current language's table; without any, goes back to the language of the old table.
    bool LoadData(const std::shared_ptr<const ILocalizationData>& data);

    // Null when a resource was passed in. It stands before _localizeResource, which may refer to
    // it and is initialized after it.
    std::unique_ptr<ILocalizeResource> _defaultResource;
    ILocalizeResource& _localizeResource;
    Preferences& _preferences;
    // Empty until the first load has ended, which then leaves at least an empty table.
    std::optional<TextMap<std::string>> _termsDictionary;
    ELanguageType _currentLanguage = ELanguageType::En;
    // The language to return to after a failed load; it differs from _currentLanguage while a
    // change is loading.
    ELanguageType _tableLanguage = ELanguageType::En;
    Signal<> _onLanguageChanged;
    // Stands last because its initializer starts LoadStoredLanguage, which uses the members above.
    Task<> _loading;
};

} // namespace Orvane::inline LocalizeDomain
