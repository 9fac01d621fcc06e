/*
 * Reads and writes typed single values as text, two lines at a time. Parse verifies and cuts off
 * the checksum section, then walks the pairs: a mark selects a section, whose parse function turns
 * the value lines after it into values that Set files by their type. ToText walks the tables by
 * index and takes each type name from SECTIONS at the same index, so the order there decides under
 * which type a table is written.
 */
#include "framework/core/storage/storage_database.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "engine/base/stable_hash.h"
#include "engine/base/text.h"

namespace Orvane::inline StorageDomain {
namespace {

constexpr std::string_view SECTION_MARK = "@DataType!";
/// The last section's type name carries the checksum of all before it. Readers that know no such type skip it.
constexpr std::string_view CHECKSUM_TYPE = "Checksum ";

std::string Checksum(std::string_view text) {
    return fmt::format("{}{:016x}", CHECKSUM_TYPE, StableHash(text));
}

/// A line that ends in a carriage return gets one more, since the reader takes one away.
std::string AsLine(std::string_view text) {
    return fmt::format("{}{}\n", text, text.ends_with('\r') ? "\r" : "");
}

// The whole trimmed line must be a number in range, or there is no value. "1,5" becomes "1.5" and
// reads as a float, but as an int it stops at the point and is refused.
template <class Number>
std::optional<StorageValue> ParseNumber(std::string_view line) {
    // Some devices wrote a decimal comma.
    const std::string text = ReplaceAll(Trim(line), ",", ".");
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// Not trimmed, unlike the other types: spaces belong to the text, and an empty line is an empty
// string.
std::optional<StorageValue> ParseText(std::string_view line) {
    return std::string(line);
}

std::optional<StorageValue> ParseFlag(std::string_view line) {
    const std::string text = ToLower(Trim(line));
    if (text != "true" && text != "false") {
        return std::nullopt;
    }
    return text == "true";
}

struct Section {
    std::string_view typeName;
    std::optional<StorageValue> (*parse)(std::string_view line);
};

/// In the order of StorageValue's alternatives.
constexpr std::array<Section, 4> SECTIONS{{
    {"System.String", ParseText},
    {"System.Int32", ParseNumber<int>},
    {"System.Single", ParseNumber<float>},
    {"System.Boolean", ParseFlag},
}};

// Drops one carriage return at most, so a text with "\r\n" line ends reads the same as one with
// "\n".
std::string_view TakeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The flag comes first because fmt would write it in lower case. For a float, fmt writes the
// shortest form that reads back as the same number.
std::string FormatValue(const StorageValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace

std::optional<StorageDatabase> StorageDatabase::Parse(std::string_view text) {
    // An empty text is no failure: it gives an empty database.
    if (!text.empty() && text.find(SECTION_MARK) == text.npos) {
        return std::nullopt;
    }
    // Files without a checksum, older ones or edited by hand, are taken as they are.
    const std::size_t checked = text.rfind(fmt::format("{}\n{}", SECTION_MARK, CHECKSUM_TYPE));
    // The mark must start a line; a key or value that merely ends in it opens no section.
    if (checked != text.npos && (checked == 0 || text[checked - 1] == '\n')) {
        std::string_view rest = text.substr(checked + SECTION_MARK.size() + 1);
        // TakeLine runs before the second test, so anything after the checksum line refuses the
        // text, and no unchecked entry can follow it.
        if (TakeLine(rest) != Checksum(text.substr(0, checked)) || !rest.empty()) {
            return std::nullopt;
        }
        text = text.substr(0, checked);
    }
    StorageDatabase database;
    auto section = SECTIONS.end();
    while (!text.empty()) {
        // Both lines are taken whatever they hold, so a skipped entry cannot shift keys and values
        // against each other. An unknown type name leaves no section, and its pairs are passed
        // over until the next mark.
        const std::string_view first = TakeLine(text);
        const std::string_view second = TakeLine(text);
        if (first == SECTION_MARK) {
            section = std::ranges::find(SECTIONS, second, &Section::typeName);
        } else if (section != SECTIONS.end() && !first.empty()) {
            if (std::optional<StorageValue> value = section->parse(second)) {
                database.Set(first, std::move(*value));
            }
        }
    }
    return database;
}

// Looks for the start of the section and compares nothing; Parse is what checks the sum.
bool StorageDatabase::HasChecksum(std::string_view text) {
    return text.find(fmt::format("{}\n{}", SECTION_MARK, CHECKSUM_TYPE)) != text.npos;
}

std::string StorageDatabase::ToText() const {
    std::string text;
    for (std::size_t i = 0; i < _tables.size(); ++i) {
        // Written for an empty table too, so even an empty database gives a text with sections.
        text += fmt::format("{}\n{}\n", SECTION_MARK, SECTIONS[i].typeName);
        for (const Entry& entry : _tables[i]) {
            text += AsLine(entry.key) + AsLine(FormatValue(entry.value));
        }
    }
    return text + fmt::format("{}\n{}\n", SECTION_MARK, Checksum(text));
}

// Only the type of the sample counts, so one key can stand in several tables with different
// values. The pointer holds until a new key is added to that table, which may move its entries.
const StorageValue* StorageDatabase::Find(std::string_view key, const StorageValue& sample) const {
    const std::vector<Entry>& table = _tables[sample.index()];
    const auto found = std::ranges::find(table, key, &Entry::key);
    return found != table.end() ? &found->value : nullptr;
}

const StorageValue& StorageDatabase::Set(std::string_view key, StorageValue value) {
    std::vector<Entry>& table = _tables[value.index()];
    const auto found = std::ranges::find(table, key, &Entry::key);
    if (found != table.end()) {
        // Replaced in place, so the entry keeps its position in the text.
        return found->value = std::move(value);
    }
    return table.emplace_back(Entry{std::string(key), std::move(value)}).value;
}

} // namespace Orvane::inline StorageDomain
