#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellory::StringExtension {

/// The number as a label shows it. In Latin digits any int fits inside the string itself, so nothing is allocated.
std::string ToCachNumberString(int input, bool isPersion = false);
/// Replaces the Latin digits with Arabic-Indic ones.
std::string ToPersianNumber(std::string_view input);
std::string RemoveWhiteSpaces(std::string_view text);

/// Not blank, and free of quotes, brackets and other punctuation of markup.
bool IsValidName(std::string_view name);
/// Free of double quotes, square brackets and braces.
bool IsValidText(std::string_view text);
bool IsValidEmail(std::string_view email);
bool IsInvalidPassword(std::string_view inputString);

/// A plus sign and nine digits.
bool IsPhoneNumber(std::string_view number);
/// Ten digits that begin with a 9, perhaps after a 0.
bool IsMobilePhoneNumber(std::string_view number);
/// Holds a mobile number of country code 98, however it is spaced and punctuated.
bool IsMyMobilePhoneNumber(std::string_view number);
/// Such a number without its spaces, leading 0 and country code.
std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view number);

} // namespace Pellory::StringExtension
