#pragma once

#include <memory>
#include <string>

#include "engine/base/task.h"
#include "engine/base/text.h"
#include "framework/presentation/localize/e_language_type.h"

namespace Orvane::inline LocalizeDomain {

/// One language's terms, as they were loaded.
class ILocalizationData {
public:
    virtual ~ILocalizationData() = default;

    virtual int DataCount() const = 0;
    /// Replaces what the table held.
    virtual void FillDicTable(TextMap<std::string>& termsDictionary) const = 0;
};

/// Where the terms come from. A language that has none gives null.
class ILocalizeResource {
public:
    virtual ~ILocalizeResource() = default;

    virtual std::shared_ptr<const ILocalizationData> LoadResource(ELanguageType languageType) = 0;
    virtual Task<std::shared_ptr<const ILocalizationData>> LoadResourceAsync(ELanguageType languageType) = 0;
};

} // namespace Orvane::inline LocalizeDomain
