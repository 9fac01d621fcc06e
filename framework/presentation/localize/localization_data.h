/*
 * Keeps one language's terms as a flat list that the constructor fills and nothing here changes
 * afterwards, so one instance can fill several tables.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "framework/presentation/localize/i_localize_resource.h"
#include "framework/presentation/localize/term.h"

namespace Orvane::inline LocalizeDomain {

/// A language's asset: `{"_termList": {"Key": "Text"}}`.
class LocalizationData final : public ILocalizationData {
public:
    static std::string GetAssetPath(ELanguageType languageType);

    explicit LocalizationData(const JsonView& asset);

    std::span<const TermData> AllItems() const { return _termList; }
    // Counts the entries of the list, so a caller can size a table before FillDicTable.
    int DataCount() const override { return static_cast<int>(_termList.size()); }
    void FillDicTable(TextMap<std::string>& termsDictionary) const override;

private:
    std::vector<TermData> _termList;
};

} // namespace Orvane::inline LocalizeDomain
