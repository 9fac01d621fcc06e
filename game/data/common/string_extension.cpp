/*
 * Converts digits for display and checks or normalizes what a player types. The display functions
 * replace Latin digits through a table and leave other characters alone. The checks either look
 * for forbidden characters or match a regular expression, and the mobile number formatter runs its
 * check before it strips anything.
 */
#include "game/data/common/string_extension.h"

#include <algorithm>
#include <array>
#include <regex>

#include "engine/base/text.h"
#include "game/pellory.h"

namespace Pellory::StringExtension {
namespace {

using Digits = std::array<std::string_view, 10>;

constexpr Digits FA_NUMBERS{"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                            "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
/// The numbers from 10 to 15 are written in the eastern forms of the digits.
constexpr Digits EASTERN_FA_NUMBERS{"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4",
                                    "\u06F5", "\u06F6", "\u06F7", "\u06F8", "\u06F9"};

constexpr std::string_view INVALID_USERNAME_CHAR = R"("':&()=_;[]}{\/)";
constexpr std::string_view INVALID_TEXT_CHAR = R"("[]}{)";
constexpr std::string_view INVALID_PASSWORD_CHAR = "-&'/=?{}:";
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

constexpr std::string_view COUNTRY_CODE = "98";
constexpr std::size_t MOBILE_NUMBER_DIGITS = 10;
/// The longest that an address can be. The bound also keeps the recursion of `std::regex` shallow.
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

// Works byte by byte: a minus sign and the bytes of multibyte UTF-8 characters are never in '0' to
// '9', so they pass through unchanged.
std::string WithDigits(std::string_view input, const Digits& digits) {
    std::string text;
    for (const char c : input) {
        if (c >= '0' && c <= '9') {
            text += digits[static_cast<std::size_t>(c - '0')];
        } else {
            text += c;
        }
    }
    return text;
}

bool ContainsAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// The whole text has to match, not just a part of it. The pattern is compiled on each call.
bool Matches(std::string_view text, const char* pattern) {
    return std::regex_match(text.begin(), text.end(), std::regex(pattern));
}

} // namespace

// The choice of digits depends on the whole number: 12 gets the eastern forms, while 16 and -12 do
// not. `ToPersianNumber` makes no such exception, so the two differ for 12.
std::string ToCachNumberString(int input, bool isPersion) {
    const std::string text = std::to_string(input);
    return isPersion ? WithDigits(text, input >= 10 && input <= 15 ? EASTERN_FA_NUMBERS : FA_NUMBERS) : text;
}

std::string ToPersianNumber(std::string_view input) {
    return WithDigits(input, FA_NUMBERS);
}

std::string RemoveWhiteSpaces(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return WHITE_SPACE.find(c) != std::string_view::npos; });
    return packed;
}

// Trimming serves only the test for blankness; spaces around or inside a name are accepted.
bool IsValidName(std::string_view name) {
    return !Trim(name).empty() && !ContainsAny(name, INVALID_USERNAME_CHAR);
}

bool IsValidText(std::string_view text) {
    return !ContainsAny(text, INVALID_TEXT_CHAR);
}

// The length is tested first so that a longer text never reaches the regular expression.
// Lowercasing lets the pattern's a-z accept capitals.
bool IsValidEmail(std::string_view email) {
    return email.size() <= MAX_EMAIL_LENGTH && Matches(ToLower(email), R"([\w.%+-]+@([a-z0-9-]+\.)+[a-z]{2,})");
}

// True means that the password is refused, the opposite sense of the checks above. An empty one is
// not refused here.
bool IsInvalidPassword(std::string_view inputString) {
    return ContainsAny(inputString, INVALID_PASSWORD_CHAR);
}

bool IsPhoneNumber(std::string_view number) {
    return Matches(number, R"(\+\d{9})");
}

bool IsMobilePhoneNumber(std::string_view number) {
    return Matches(number, R"(0?9\d{9})");
}

// Searches inside the text, so other characters may surround the number. The digit after the 9
// must be 1 to 4, and up to two separators may follow each later digit.
bool IsMyMobilePhoneNumber(std::string_view number) {
    const std::regex pattern(R"((0|\+98)?[ ,()-]{0,2}9[1-4][ ,()-]{0,2}(\d[ ,()-]{0,2}){8})");
    return std::regex_search(number.begin(), number.end(), pattern);
}

std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view number) {
    if (!IsMyMobilePhoneNumber(number)) {
        return std::nullopt;
    }
    // Spaces and plus signs go first, since the tests below look at the very first character. "+98
    // 912 345 6789" becomes "989123456789" and then "9123456789"; "0912 345 6789" loses only its
    // 0.
    std::string digits = RemoveWhiteSpaces(number);
    std::erase(digits, '+');
    if (digits.starts_with('0')) {
        digits.erase(0, 1);
    }
    if (digits.size() > MOBILE_NUMBER_DIGITS && digits.starts_with(COUNTRY_CODE)) {
        digits.erase(0, COUNTRY_CODE.size());
    }
    return digits;
}

} // namespace Pellory::StringExtension
