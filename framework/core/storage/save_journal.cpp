/*
 * Turns the save list and the journal into bytes and back. Both Encode methods put a digest line
 * before the body, and both Decode methods go through Checked before they read anything else. From
 * there a view of the body shrinks as lines and records are taken off its front, and the first
 * fault gives up the whole result instead of a part of it. A journal's list has to be decoded
 * before its versions, since they are checked against it.
 */
#include "framework/core/storage/save_journal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/stable_hash.h"
#include "engine/base/text.h"

namespace Orvane::inline StorageDomain {
namespace {

// IsSaveFileName allows no '#', so the record of a file can never pass for a list or a version.
constexpr std::string_view LIST_MARK = "#list";
constexpr std::string_view VERSION_MARK = "#version";
/// Longer than any name the game gives, and far below what any disk refuses.
constexpr std::size_t MAX_NAME = 64;
// Keeps three fields in a list line where a digest is empty.
constexpr std::string_view NO_DIGEST = "-";

// Moves the view past the line and its '\n'. Without a '\n' the whole rest is the line, and the
// minimum keeps the step inside the view: "ab\ncd" gives "ab" and leaves "cd", then "cd" and
// leaves nothing.
std::string_view TakeLine(std::string_view& bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    return line;
}

/// Takes a line and checks the checksum of what follows it.
std::optional<std::string_view> Checked(std::string_view bytes) {
    // The initializer runs first, so the digest is taken of the bytes after the checksum line.
    // Empty input fails here, as an empty line equals no digest.
    if (const std::string_view checksum = TakeLine(bytes); checksum != Digest(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

bool IsDigest(std::string_view text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", StableHash(bytes));
}

// Neither a path separator nor a space is allowed, so a name stays inside the folder and is one
// field of a list line. Refusing a leading dot also rules out "." and "..". So "a.previous" is
// refused, while "previous.bin" passes.
bool IsSaveFileName(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return !name.empty() && name.size() <= MAX_NAME && name.front() != '.' &&
           name.find_first_not_of(allowed) == name.npos && !name.ends_with(".previous") && !name.ends_with(".tmp") &&
           name.find(".damaged") == name.npos && name.find(".previous.") == name.npos &&
           name != SaveJournal::FILE_NAME && name != SaveList::FILE_NAME;
}

std::string SaveList::Encode() const {
    std::string body = fmt::format("{}\n", pass);
    for (const auto& [name, versions] : files) {
        body += fmt::format("{} {} {}\n", name, versions.last.empty() ? NO_DIGEST : versions.last,
                            versions.before.empty() ? NO_DIGEST : versions.before);
    }
    return Digest(body) + '\n' + body;
}

std::optional<SaveList> SaveList::Decode(std::string_view bytes) {
    std::optional<std::string_view> body = Checked(bytes);
    if (!body) {
        return std::nullopt;
    }
    SaveList list;
    const std::optional<int> pass = ParseInt(TakeLine(*body));
    if (!pass || *pass < 0) {
        return std::nullopt;
    }
    list.pass = static_cast<std::uint64_t>(*pass);
    while (!body->empty()) {
        const std::vector<std::string_view> fields = Split(TakeLine(*body), ' ');
        const auto digest = [](std::string_view field) { return std::string(field == NO_DIGEST ? "" : field); };
        // A name listed twice refuses the list as well, since the map could hold only one of the
        // two lines.
        if (fields.size() != 3 || !IsSaveFileName(fields[0]) || (!IsDigest(fields[1]) && fields[1] != NO_DIGEST) ||
            (!IsDigest(fields[2]) && fields[2] != NO_DIGEST) || list.files.contains(fields[0])) {
            return std::nullopt;
        }
        list.files[std::string(fields[0])] = {digest(fields[1]), digest(fields[2])};
    }
    return list;
}

std::string SaveJournal::Encode() const {
    std::string body;
    if (list) {
        const std::string listBytes = list->Encode();
        body += fmt::format("{}\n{}\n{}", LIST_MARK, listBytes.size(), listBytes);
    }
    for (const std::string& bytes : versions) {
        // The length lets the bytes hold line ends of their own, and the next record follows them
        // directly: "ab\n" becomes "#version\n3\nab\n".
        body += fmt::format("{}\n{}\n{}", VERSION_MARK, bytes.size(), bytes);
    }
    // Fill these only without a list: Decode refuses a named file after a list, and a version
    // without one.
    for (const auto& [name, bytes] : files) {
        body += fmt::format("{}\n{}\n{}", name, bytes.size(), bytes);
    }
    return Digest(body) + '\n' + body;
}

std::optional<SaveJournal> SaveJournal::Decode(std::string_view bytes) {
    std::optional<std::string_view> body = Checked(bytes);
    if (!body) {
        return std::nullopt;
    }
    SaveJournal journal;
    const auto take = [&](std::string_view& name) -> std::optional<std::string_view> {
        name = TakeLine(*body);
        const std::optional<int> length = ParseInt(TakeLine(*body));
        // substr would quietly shorten a length that runs past the end, so it is compared with
        // what remains after both lines. With 3 bytes left, 4 refuses the journal and 3 takes them
        // all.
        if (!length || *length < 0 || static_cast<std::size_t>(*length) > body->size()) {
            return std::nullopt;
        }
        const std::string_view taken = body->substr(0, static_cast<std::size_t>(*length));
        body->remove_prefix(taken.size());
        return taken;
    };
    for (bool isFirst = true; !body->empty(); isFirst = false) {
        std::string_view name;
        const std::optional<std::string_view> taken = take(name);
        if (!taken) {
            return std::nullopt;
        }
        // A list counts only as the first record; a later one is refused by the branches below.
        if (isFirst && name == LIST_MARK) {
            if (!(journal.list = SaveList::Decode(*taken))) {
                return std::nullopt;
            }
            continue;
        }
        if (journal.list) {
            // What a journal writes is what its list names, so that a crafted one cannot slip in other bytes.
            const std::string digest = Digest(*taken);
            // An entry's empty digest matches nothing here. The reverse is not checked: a listed
            // digest may come without its bytes.
            const bool isListed = std::ranges::any_of(journal.list->files, [&](const auto& entry) {
                return entry.second.last == digest || entry.second.before == digest;
            });
            if (name != VERSION_MARK || !isListed) {
                return std::nullopt;
            }
            journal.versions.emplace_back(*taken);
        } else if (!IsSaveFileName(name) || journal.files.contains(name)) {
            return std::nullopt;
        } else {
            journal.files.emplace(std::string(name), std::string(*taken));
        }
    }
    return journal;
}

} // namespace Orvane::inline StorageDomain
