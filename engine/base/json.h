#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/geometry.h"

namespace Orvane {

using Json = nlohmann::ordered_json;

/// Data that is missing or wrong; the message names its file and key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonView;

/// Parsed JSON and the name to blame for its faults. Copies share the content.
class JsonDocument {
public:
    static JsonDocument Parse(std::string_view text, std::string source);
    /// The content alone, for a caller that takes it apart.
    static Json ParseContent(std::string_view text, const std::string& source);
    JsonDocument(Json content, std::string source);

    /// Valid while any copy of the document lives.
    JsonView Root() const;

private:
    friend class JsonView;
    struct Data;

    std::shared_ptr<const Data> _data;
};

/// Reads one place in a document. A wrong or missing value throws DataError.
class JsonView {
public:
    JsonView() = default;

    /// False for a key that is absent or null.
    explicit operator bool() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    /// An absent key gives an absent view, which can be asked further.
    JsonView operator[](std::string_view key) const;
    /// Of an array or object; an absent view has none.
    std::vector<JsonView> Items() const;
    std::vector<std::pair<std::string_view, JsonView>> Members() const;

    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key) const {
        return Required(key).As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// Leaves `value` as it is when the key is absent.
    template <class T>
    void Read(std::string_view key, T& value) const;

    JsonView Required(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// "file: key.key[2]"
    std::string Location() const;
    const Json& Raw() const;

private:
    friend class JsonDocument;
    friend class Archive;

    JsonView(const JsonDocument::Data* document, const Json* node) : _document(document), _node(node) {}

    const JsonDocument::Data* _document = nullptr;
    const Json* _node = nullptr;
};

/// Reads or writes a record through its one list of fields:
///
///     void Fields(Archive& archive) { archive("_level", _level)("_stars", _stars); }
///
/// Fields are numbers, text, enums (written as numbers, read as numbers or names), packed dates, vectors, colours,
/// records, and lists, optionals or owning pointers of those. Reading leaves an absent field as it is; null empties an
/// optional or a pointer. For another shape, overload `Transfer(Archive&, T&)` beside the type.
class Archive {
public:
    explicit Archive(JsonView source) : _source(source) {}
    explicit Archive(Json& target) : _target(&target) {}

    bool IsReading() const { return _target == nullptr; }
    /// What is being read; absent while writing.
    const JsonView& Source() const { return _source; }

    template <class T>
    Archive& operator()(std::string_view key, T& value) {
        if (std::optional<Archive> member = Member(key)) {
            Transfer(*member, value);
        }
        return *this;
    }

    /// Like operator(), but reading fails when the key is absent.
    template <class T>
    Archive& Required(std::string_view key, T& value) {
        if (IsReading()) {
            _source.Required(key);
        }
        return (*this)(key, value);
    }

    // The building blocks of Transfer.
    void Value(bool& value);
    void Value(std::int64_t& value, std::int64_t min, std::int64_t max);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void EnumValue(int& value, const EnumTable* names);
    void BeginRecord();
    /// Gives the length read, or `size` after making room for that many.
    std::size_t BeginList(std::size_t size);
    Archive Item(std::size_t index);

private:
    std::optional<Archive> Member(std::string_view key);

    JsonView _source;
    Json* _target = nullptr;
};

template <class T>
requires requires(Archive& archive, T& value) {
    archive.Value(value);
}
void Transfer(Archive& archive, T& value) {
    archive.Value(value);
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Transfer(Archive& archive, T& value) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
    auto wide = static_cast<std::int64_t>(value);
    archive.Value(wide, Limits::min(), Limits::max());
    value = static_cast<T>(wide);
}

template <class T>
requires std::is_enum_v<T>
void Transfer(Archive& archive, T& value) {
    const EnumTable* names = nullptr;
    if constexpr (NamedEnum<T>) {
        names = &EnumTableOf(value);
    }
    auto number = static_cast<int>(value);
    archive.EnumValue(number, names);
    value = static_cast<T>(number);
}

template <class T>
requires requires(Archive& archive, T& value) {
    value.Fields(archive);
}
void Transfer(Archive& archive, T& record) {
    archive.BeginRecord();
    record.Fields(archive);
}

void Transfer(Archive& archive, DateTime& date);
/// [x, y], or one number for both.
void Transfer(Archive& archive, Vector2& vector);
/// "#rrggbb" or "#rrggbbaa".
void Transfer(Archive& archive, Color& color);
void Transfer(Archive& archive, std::vector<bool>& flags);

template <class T>
void Transfer(Archive& archive, std::vector<T>& list) {
    const std::size_t size = archive.BeginList(list.size());
    if (archive.IsReading()) {
        list.clear();
        list.resize(size);
    }
    for (std::size_t i = 0; i < size; ++i) {
        Archive item = archive.Item(i);
        Transfer(item, list[i]);
    }
}

template <class T, std::size_t N>
void Transfer(Archive& archive, std::array<T, N>& list) {
    if (archive.BeginList(N) != N) {
        archive.Source().Fail("expected " + std::to_string(N) + " entries");
    }
    for (std::size_t i = 0; i < N; ++i) {
        Archive item = archive.Item(i);
        Transfer(item, list[i]);
    }
}

namespace Detail {

template <class Holder, class Make>
void TransferNullable(Archive& archive, Holder& holder, Make make) {
    if (archive.IsReading()) {
        holder = archive.Source() ? Holder(make()) : Holder();
    }
    if (holder) {
        Transfer(archive, *holder);
    }
}

} // namespace Detail

template <class T>
void Transfer(Archive& archive, std::optional<T>& value) {
    Detail::TransferNullable(archive, value, [] { return T(); });
}

template <class T>
requires std::is_default_constructible_v<T>
void Transfer(Archive& archive, std::unique_ptr<T>& value) {
    Detail::TransferNullable(archive, value, [] { return std::make_unique<T>(); });
}

template <class T>
requires std::is_default_constructible_v<T>
void Transfer(Archive& archive, std::shared_ptr<T>& value) {
    Detail::TransferNullable(archive, value, [] { return std::make_shared<T>(); });
}

template <class T>
T JsonView::As() const {
    T value{};
    Archive archive(*this);
    Transfer(archive, value);
    return value;
}

template <class T>
void JsonView::Read(std::string_view key, T& value) const {
    Archive{*this}(key, value);
}

/// Compact JSON of whatever `write` puts into the archive.
std::string WriteJson(void* record, void (*write)(Archive&, void*));

template <class T>
std::string ToJson(const T& record) {
    // One field list serves both directions, so it cannot be const; writing changes nothing.
    return WriteJson(const_cast<T*>(&record),
                     [](Archive& archive, void* value) { Transfer(archive, *static_cast<T*>(value)); });
}

/// Overwrites the fields that `text` holds. Throws DataError.
template <class T>
void FromJson(std::string_view text, T& record, std::string source = "JSON") {
    const JsonDocument document = JsonDocument::Parse(text, std::move(source));
    Archive archive(document.Root());
    Transfer(archive, record);
}

} // namespace Orvane
