/*
 * Copies a language's terms from a JSON object into a list when constructed, and from there into a
 * look-up table on request.
 */
#include "framework/presentation/localize/localization_data.h"

#include <fmt/core.h>

namespace Orvane::inline LocalizeDomain {

std::string LocalizationData::GetAssetPath(ELanguageType languageType) {
    return fmt::format("LocalizationData_{}", EnumName(languageType));
}

LocalizationData::LocalizationData(const JsonView& asset) {
    for (const auto& [key, content] : asset["_termList"].Members()) {
        _termList.push_back({std::string(key), content.As<std::string>()});
    }
}

void LocalizationData::FillDicTable(TextMap<std::string>& termsDictionary) const {
    // Terms of the previous language would otherwise stay for keys that this one lacks.
    termsDictionary.clear();
    for (const TermData& term : _termList) {
        termsDictionary.emplace(term.key, term.content);
    }
}

} // namespace Orvane::inline LocalizeDomain
