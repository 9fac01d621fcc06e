#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "framework/presentation/localize/e_language_type.h"

namespace Orvane::inline LocalizeDomain {

/// Look-ups in term tables. An empty key gives an empty text; a key without a text is logged and stands for itself.
namespace LocalizationExtension {

/// One text for each language, indexed by the language's value.
using MultiLanguageTable = TextMap<std::vector<std::string>>;

std::string Translate(const TextMap<std::string>& termsDictionary, std::string_view key);
std::string Translate(const MultiLanguageTable& termsDictionary, std::string_view key, ELanguageType language);
std::string GetTermKeyAt(const MultiLanguageTable& termsDictionary, std::string_view key, int languageId);

} // namespace LocalizationExtension

} // namespace Orvane::inline LocalizeDomain
