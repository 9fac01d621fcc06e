/*
 * Loads a language's terms by turning the language into an asset name and wrapping that document.
 * The asynchronous version waits first and then runs the same lookup.
 */
#include "framework/presentation/localize/default_localize_loader.h"

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "framework/presentation/localize/localization_data.h"

namespace Orvane::inline LocalizeDomain {

std::shared_ptr<const ILocalizationData> DefaultLocalizeLoader::LoadResource(ELanguageType languageType) {
    const std::string name = LocalizationData::GetAssetPath(languageType);
    // Checking first turns a missing language into a null result, which callers must test for.
    return _engine.Assets().Has(name) ? std::make_shared<LocalizationData>(_engine.Assets().Document(name)) : nullptr;
}

Task<std::shared_ptr<const ILocalizationData>> DefaultLocalizeLoader::LoadResourceAsync(ELanguageType languageType) {
    co_await _engine.Delay(0.0f);
    co_return LoadResource(languageType);
}

} // namespace Orvane::inline LocalizeDomain
