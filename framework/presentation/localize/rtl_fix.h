#pragma once

#include <string>

namespace Orvane::inline LocalizeDomain {

/// Wraps a line at `maxCharacters` (not at all for 0) without breaking tags, [tokens], <ignoreRTL> segments or, if
/// asked, numbers. Each of those counts as one character, and the <ignoreRTL> markers are dropped.
std::string ApplyRTLfix(std::string line, int maxCharacters, bool ignoreNumbers);

} // namespace Orvane::inline LocalizeDomain
