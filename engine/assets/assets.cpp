/*
 * Indexes the files of the asset folders and builds JSON documents from them on demand. The
 * constructor maps relative file names to paths and then asset names to their sources; set files
 * are parsed at that point, other JSON when it is first asked for. Document merges the sources of
 * a name, fills in theme values and caches the result. Template resolves such a document further
 * and has a cache of its own.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/template_resolver.h"
#include "engine/base/file_system.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

// Objects merge key by key, arrays are joined, and anything else is replaced: {"a": [1], "b": 2}
// with {"a": [3], "b": 4} gives {"a": [1, 3], "b": 4}. A new key starts as null and so takes the
// fragment's value whole.
void MergeFragment(Json& whole, Json&& fragment) {
    if (whole.is_object() && fragment.is_object()) {
        for (const auto& [key, value] : fragment.items()) {
            MergeFragment(whole[key], std::move(value));
        }
    } else if (whole.is_array() && fragment.is_array()) {
        whole.insert(whole.end(), fragment.begin(), fragment.end());
    } else {
        whole = std::move(fragment);
    }
}

} // namespace

// Keyed by set file; an entry goes away when its last member is taken.
struct Assets::UnreadSets {
    TextMap<Json> byFile;
};

Assets::Assets(const std::vector<fs::path>& folders) : _sets(std::make_unique<UnreadSets>()) {
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) {
            throw DataError(fmt::format("The asset folder {} is missing", folder.string()));
        }
        // Joining with "" ends the folder in one separator, whether or not it had one. For "data"
        // the length is 5, and "data/art/a.svg" is indexed as "art/a.svg".
        const std::size_t prefixLength = (folder / "").native().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                _files[entry.path().native().substr(prefixLength)] = entry.path();
            }
        }
    }
    // Comes after all folders are listed, so a file that a later folder replaces is not parsed.
    IndexDocuments();
}

Assets::~Assets() = default;

void Assets::IndexDocuments() {
    for (const auto& [file, path] : _files) {
        if (file.ends_with(".set.json")) {
            Json set = JsonDocument::ParseContent(ReadFile(file), file);
            if (!set.is_object()) {
                throw DataError(fmt::format("{}: expected an object", file));
            }
            for (const auto& [name, content] : set.items()) {
                _sources[name].push_back({file, true});
            }
            _sets->byFile.emplace(file, std::move(set));
        } else if (file.ends_with(".json")) {
            const std::string fileName = path.filename();
            // Cut at the first dot, so "screens/Shop.json" and "screens/Shop.extra.json" are both
            // sources of "Shop".
            _sources[fileName.substr(0, fileName.find('.'))].push_back({file, false});
        }
    }
    for (auto& [name, sources] : _sources) {
        // Set members and files with a single dot are main sources; the rest are fragments. The
        // partition puts the main one first and keeps the fragments in file name order, which is
        // the order they are merged in.
        const auto isMain = [](const Source& source) {
            return source.isInSet || std::ranges::count(source.file, '.') == 1;
        };
        std::ranges::stable_partition(sources, isMain);
        // With main sources in front, looking at the second is enough to find a duplicate. A name
        // that has only fragments is accepted.
        if (sources.size() > 1 && isMain(sources[1])) {
            throw DataError(fmt::format("{}: \"{}\" is also in {}", sources[1].file, name, sources[0].file));
        }
    }
}

std::map<std::string, std::string> Assets::Catalogue() const {
    std::map<std::string, std::string> catalogue;
    for (const auto& [name, sources] : _sources) {
        catalogue[name] = sources.front().file;
    }
    return catalogue;
}

// The result is cached only at the end, so a failure on the way leaves no half-merged document
// behind. Building one may load the theme through this same method.
JsonView Assets::Document(std::string_view name) {
    if (const auto cached = _documents.find(name); cached != _documents.end()) {
        return cached->second.Root();
    }
    const auto found = _sources.find(name);
    if (found == _sources.end()) {
        throw DataError(fmt::format("The asset \"{}\" is missing", name));
    }
    Json content;
    for (const Source& source : found->second) {
        MergeFragment(content, ReadSource(source, name));
    }
    const Source& first = found->second.front();
    const std::string origin = first.isInSet              ? fmt::format("{}: {}", first.file, name)
                               : found->second.size() > 1 ? fmt::format("{} (and its fragments)", first.file)
                                                          : first.file;
    return _documents.emplace(name, JsonDocument(std::move(content), origin)).first->second.Root();
}

// Theme values are filled in for each source before merging, so that an error can name the file.
// For the theme itself this would call Document for a theme that is not cached yet, and so on
// without end.
Json Assets::ReadSource(const Source& source, std::string_view name) {
    Json content = source.isInSet ? TakeFromSet(source.file, name)
                                  : JsonDocument::ParseContent(ReadFile(source.file), source.file);
    // The theme's styles use its own values; those are filled in when a style is applied.
    if (name != THEME_NAME) {
        ApplyThemeValues(content, source.file);
    }
    return content;
}

// Moves the member out instead of copying it, so the set shrinks with each read. The index must
// have named this file for the asset. A second read parses the file again, which brings back the
// members taken earlier too.
Json Assets::TakeFromSet(const std::string& file, std::string_view name) {
    TextMap<Json>& sets = _sets->byFile;
    auto set = sets.find(file);
    if (set == sets.end() || !set->second.contains(name)) {
        // Taken before, and forgotten since.
        set = sets.insert_or_assign(file, JsonDocument::ParseContent(ReadFile(file), file)).first;
    }
    const auto member = set->second.find(name);
    Json content = std::move(*member);
    set->second.erase(member);
    if (set->second.empty()) {
        sets.erase(set);
    }
    return content;
}

// Works on whole texts and leaves keys alone: "@gap" becomes the theme's value "gap", of whatever
// type that is. The value put in is not searched for further "@" texts.
void Assets::ApplyThemeValues(Json& node, const std::string& file) {
    if (node.is_structured()) {
        for (Json& child : node) {
            ApplyThemeValues(child, file);
        }
    } else if (node.is_string() && node.get_ref<const std::string&>().starts_with('@')) {
        const JsonView value = Document(THEME_NAME)["values"][node.get<std::string>().substr(1)];
        if (!value) {
            throw DataError(fmt::format("{}: the theme has no value {}", file, node.dump()));
        }
        node = value.Raw();
    }
}

void Assets::Verify(const std::function<void()>& check) {
    // The members that the check takes out of their sets are not put back here; TakeFromSet parses
    // the file again when they are needed.
    TextMap<JsonDocument> known = _documents;
    check();
    _documents = std::move(known);
}

JsonView Assets::Template(std::string_view name) {
    auto found = _templates.find(name);
    if (found == _templates.end()) {
        const std::string origin = Document(name).Location();
        Json resolved = ResolveTemplate(*this, name);
        // Needed although Document has done this already: resolving brings in styles from the
        // theme, whose "@" texts are still unfilled.
        ApplyThemeValues(resolved, origin);
        found = _templates.emplace(name, JsonDocument(std::move(resolved), origin)).first;
    }
    return found->second.Root();
}

const fs::path* Assets::FindFile(std::string_view file) const {
    const auto found = _files.find(file);
    return found == _files.end() ? nullptr : &found->second;
}

std::vector<std::string> Assets::Files(std::string_view prefix) const {
    std::vector<std::string> files;
    // The map is sorted, so names with the prefix lie side by side and the first one without it
    // ends the search.
    for (auto entry = _files.lower_bound(prefix); entry != _files.end() && entry->first.starts_with(prefix); ++entry) {
        files.push_back(entry->first);
    }
    return files;
}

std::string Assets::ReadFile(std::string_view file) const {
    const fs::path* path = FindFile(file);
    std::optional<std::string> bytes = path ? DiskFileSystem().Read(*path) : std::nullopt;
    if (!bytes) {
        throw DataError(fmt::format("The asset file {} is missing", file));
    }
    return std::move(*bytes);
}

} // namespace Orvane
