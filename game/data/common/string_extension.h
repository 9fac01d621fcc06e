#pragma once

#include <string>

namespace Pellory::StringExtension {

/// The number as a label shows it. Any int fits inside the string itself, so this never allocates.
inline std::string ToCachNumberString(int input) {
    return std::to_string(input);
}

} // namespace Pellory::StringExtension
