/*
 * Finds texts in term tables and falls back to the key, so a caller has something to show for a
 * missing term. Both kinds of table share one search that reports an absent entry as null, and the
 * multi-language look-ups add a check of the index.
 */
#include "framework/presentation/localize/localization_extension.h"

#include "engine/base/log.h"

namespace Orvane::inline LocalizeDomain {

namespace LocalizationExtension {
namespace {

template <class Value>
const Value* Find(const TextMap<Value>& table, std::string_view key) {
    // An empty key leaves without a warning, as it is no missing term.
    if (key.empty()) {
        return nullptr;
    }
    const auto found = table.find(key);
    if (found == table.end()) {
        Log::Warning("Localization -> key:{} was not found!", key);
        return nullptr;
    }
    // Points into the table, so it holds only while that entry stays there.
    return &found->second;
}

std::string TextAt(const MultiLanguageTable& table, std::string_view key, int index, std::string_view languageName) {
    if (const std::vector<std::string>* contents = Find(table, key)) {
        // A term may list fewer texts than there are languages: with two texts, an index of 2 or
        // -1 falls through to the key.
        if (index >= 0 && index < std::ssize(*contents)) {
            return (*contents)[static_cast<std::size_t>(index)];
        }
        Log::Warning("Localization -> key:{} has not content for language:{}!", key, languageName);
    }
    return std::string(key);
}

} // namespace

std::string Translate(const TextMap<std::string>& termsDictionary, std::string_view key) {
    const std::string* content = Find(termsDictionary, key);
    return content ? *content : std::string(key);
}

std::string Translate(const MultiLanguageTable& termsDictionary, std::string_view key, ELanguageType language) {
    return TextAt(termsDictionary, key, static_cast<int>(language), EnumName(language));
}

std::string GetTermKeyAt(const MultiLanguageTable& termsDictionary, std::string_view key, int languageId) {
    return TextAt(termsDictionary, key, languageId, std::to_string(languageId));
}

} // namespace LocalizationExtension

} // namespace Orvane::inline LocalizeDomain
