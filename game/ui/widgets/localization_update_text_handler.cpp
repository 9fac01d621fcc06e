/*
 * Pairs labels with translation keys while it is configured, then fills them once the localize
 * service can be reached and again whenever the language changes. Awake and OnEnable both try to
 * subscribe, and the first success turns later tries into no-ops.
 */
#include "game/ui/widgets/localization_update_text_handler.h"

#include "engine/ui/label.h"
#include "framework/presentation/ui/base_screen_item.h"

namespace Pellory {

void LocalizationUpdateTextHandler::Configure(const JsonView& settings) {
    if (settings.IsText()) {
        _localizationTextTable.emplace_back(*Part<Label>(), settings.As<std::string>());
        return;
    }
    for (const auto& [part, key] : settings.Members()) {
        _localizationTextTable.emplace_back(*Part<Label>(part), key.As<std::string>());
    }
}

void LocalizationUpdateTextHandler::Subscribe() {
    IServiceProvider* services = BaseScreenItem::ServiceProvider();
    // A set _localize also marks the handler as subscribed, so enabling the object again does not
    // add it twice.
    if (_localize || !services) {
        return;
    }
    _localize = services->GetService<ILocalize>();
    if (_localize) {
        _localize->OnLanguageChanged().Add({this, &LocalizationUpdateTextHandler::UpdateTextsLanguage});
        // The event tells only of later changes, so the current language is applied here.
        UpdateTextsLanguage();
    }
}

void LocalizationUpdateTextHandler::OnDestroy() {
    if (_localize) {
        _localize->OnLanguageChanged().Remove({this, &LocalizationUpdateTextHandler::UpdateTextsLanguage});
    }
}

void LocalizationUpdateTextHandler::UpdateTextsLanguage() {
    if (!_localize) {
        return;
    }
    for (const LocalizaTextData& entry : _localizationTextTable) {
        entry.GetLabel().SetText(_localize->GetTermTranslation(entry.Key()));
    }
}

} // namespace Pellory
