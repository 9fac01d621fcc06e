#include "framework/presentation/localize/rtl_fix.h"

#include <regex>
#include <vector>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace Orvane::inline LocalizeDomain {
namespace {

const std::string SEGMENT_MARK = "¬";
const std::string TAG_MARK = "¶";

/// Swaps every match for `mark`, and gives what each stood for: its first group if that took part, else all of it.
std::vector<std::string> TakeOut(std::string& line, const std::regex& pattern, const std::string& mark) {
    std::vector<std::string> pieces;
    for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
        pieces.push_back(match->str((*match)[1].matched ? 1 : 0));
    }
    line = std::regex_replace(line, pattern, mark);
    return pieces;
}

void PutBack(std::string& line, const std::vector<std::string>& pieces, const std::string& mark) {
    std::size_t position = 0;
    for (const std::string& piece : pieces) {
        position = line.find(mark, position);
        if (position == std::string::npos) {
            return;
        }
        line.replace(position, mark.size(), piece);
        position += piece.size();
    }
}

std::string Wrap(const std::string& line, int maxCharacters) {
    // A character is one leading byte and its continuation bytes.
    const std::regex row(fmt::format(R"((?:[^\n\x80-\xBF][\x80-\xBF]*){{0,{}}}(?:\s+|$))", maxCharacters));
    return ReplaceAll(std::regex_replace(ReplaceAll(line, "\r\n", "\n"), row, "$&\n"), "\n\n", "\n");
}

} // namespace

std::string ApplyRTLfix(std::string line, int maxCharacters, bool ignoreNumbers) {
    const std::regex segmentPattern(ignoreNumbers ? R"(<ignoreRTL>(.*)</ignoreRTL>|\d+)"
                                                  : "<ignoreRTL>(.*)</ignoreRTL>");
    const std::regex tagPattern(R"(</?\w(?:[^>'"]|'[^']*'|"[^"]*")*>|\[.*?\])");

    const std::vector<std::string> segments = TakeOut(line, segmentPattern, SEGMENT_MARK);
    const std::vector<std::string> tags = TakeOut(line, tagPattern, TAG_MARK);
    if (maxCharacters > 0) {
        line = Wrap(line, maxCharacters);
    }
    // Tags first: the numbers inside them were taken out before they were.
    PutBack(line, tags, TAG_MARK);
    PutBack(line, segments, SEGMENT_MARK);
    return line;
}

} // namespace Orvane::inline LocalizeDomain
