/*
 * Small helpers that trim, split, replace, change case and parse numbers. Trim, Split and
 * FirstCharacters return views into the caller's text, which has to outlive them, while
 * ReplaceAll, ToLower and ToSnakeCase build new strings. Case is judged by ASCII ranges, so the
 * bytes of longer UTF-8 characters pass through unchanged.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>

#include "engine/base/utf8.h"

namespace Orvane {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12px" yields 12 but leaves `stop`
    // short of `end`, so the result is empty. Empty text, a leading blank or plus sign, and a
    // value out of range fail too.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator: "a,b," ends with an empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without shortening the text. Inserted text is not
    // searched again, so `to` may contain `from`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToSnakeCase(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool beforeLower = i + 1 < name.size() && IsLower(name[i + 1]);
        // In "BBQRibs" the R gets an underscore because a lower-case letter follows it; the second
        // B and the Q stand between capitals and get none.
        if (i > 0 && IsUpper(name[i]) && name[i - 1] != '_' && (!IsUpper(name[i - 1]) || beforeLower)) {
            result += '_';
        }
        result += Lower(name[i]);
    }
    return result;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls on the first byte of the character after the last wanted one, so no
        // character is split.
        if (!IsContinuationByte(text[i]) && count-- == 0) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace Orvane
