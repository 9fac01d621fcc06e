#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Orvane {

/// The packaged content, by name. Names are looked up in an index made at start, never joined into a path.
///
/// `Name.json` is the asset "Name" wherever it lies, `Name.anything.json` is merged into it, and `anything.set.json`
/// holds several assets by name. A text "@key" in any of them stands for that entry of the theme's "values".
/// Whatever is missing or wrong throws DataError.
class Assets {
public:
    /// A file in a later folder replaces the file of that name in an earlier one.
    explicit Assets(const std::vector<std::filesystem::path>& folders);
    ~Assets();

    bool Has(std::string_view name) const { return _sources.contains(name); }
    /// Every JSON asset with its file (the first, if there are several), such as "screens/ShopScreen.json".
    std::map<std::string, std::string> Catalogue() const;

    /// Views stay valid as long as this object.
    JsonView Document(std::string_view name);
    /// An object template with its "use", "with", "parts" and "style" keys worked in.
    JsonView Template(std::string_view name);

    /// Runs `check`, and then forgets the documents that it read for the first time. Templates are kept.
    void Verify(const std::function<void()>& check);

    /// A record of the caller's own.
    template <class T>
    T Read(std::string_view name) {
        return Document(name).As<T>();
    }

    /// The one shared record of that name, read on first use.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        std::shared_ptr<void>& cached = _records[{typeid(T), std::string(name)}];
        if (!cached) {
            auto record = std::make_shared<T>();
            Archive archive(Document(name));
            Transfer(archive, *record);
            cached = std::move(record);
        }
        return std::static_pointer_cast<T>(cached);
    }

    /// The place of a file such as "art/foods/donut.svg", or null.
    const std::filesystem::path* FindFile(std::string_view file) const;
    /// The files whose names start with `prefix`, in order.
    std::vector<std::string> Files(std::string_view prefix) const;
    std::string ReadFile(std::string_view file) const;

private:
    struct Source {
        std::string file;
        bool isInSet;
    };

    void IndexDocuments();
    Json ReadSource(const Source& source, std::string_view name);
    Json TakeFromSet(const std::string& file, std::string_view name);
    void ApplyThemeValues(Json& node, const std::string& file);

    std::map<std::string, std::filesystem::path, std::less<>> _files;
    TextMap<std::vector<Source>> _sources;
    /// The members of each set that have not been read, since a document keeps its own.
    struct UnreadSets;
    std::unique_ptr<UnreadSets> _sets;
    TextMap<JsonDocument> _documents;
    TextMap<JsonDocument> _templates;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _records;
};

} // namespace Orvane
