#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "framework/presentation/localize/e_language_type.h"

namespace Orvane::inline LocalizeDomain {

/// Texts in the player's language.
class ILocalize {
public:
    virtual ~ILocalize() = default;

    virtual Signal<>& OnLanguageChanged() = 0;
    virtual bool IsRTL() const = 0;
    virtual ELanguageType CurrentLanguage() const = 0;

    /// An unknown term is logged and stands for itself.
    virtual std::string GetTermTranslation(std::string_view term) const = 0;
    /// Only the current language is ever loaded, so the text is in that language whichever is asked for.
    virtual std::string GetTermTranslation(std::string_view term, ELanguageType languageType) const = 0;
    virtual std::string GetLocalizedSprite(std::string_view key) const = 0;

    /// A language without a term table is refused: the old one stays.
    virtual void ChangeLanguage(ELanguageType languageType) = 0;
    virtual void ChangeLanguageAsync(ELanguageType language) = 0;
};

} // namespace Orvane::inline LocalizeDomain
