#pragma once

#include <string>
#include <vector>

namespace Orvane::inline LocalizeDomain {

/// A term's text in one language. Terms sort by key.
struct TermData {
    bool operator<(const TermData& other) const { return key < other.key; }

    std::string key;
    std::string content;
};

/// A term's texts in all languages, indexed by the language's value.
struct Term {
    bool operator<(const Term& other) const { return key < other.key; }

    std::string key;
    std::vector<std::string> contents;
};

} // namespace Orvane::inline LocalizeDomain
