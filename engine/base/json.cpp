/*
 * Parses JSON text, navigates it through light views, and moves values between records and JSON in
 * either direction. A document owns the parsed tree through a shared pointer, while views and
 * reading archives only point into it and must not outlive it. An Archive with a target writes and
 * one without reads, so the Value overloads branch on that. Bad input ends in a DataError, and
 * JsonView::Fail works out the location for it by searching the tree.
 */
#include "engine/base/json.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace Orvane {

struct JsonDocument::Data {
    Json content;
    std::string source;
};

namespace {

// FindPath calls itself once per level, so for parsed text this also bounds its recursion.
constexpr int MAX_DEPTH = 100;

/// Views carry no path, to stay cheap; it is searched for only when there is something to report.
bool FindPath(const Json& node, const Json* wanted, std::string& path) {
    // Compares addresses, not values, since equal values can stand in several places. The null
    // pointer of an absent view matches nothing and leaves the path empty.
    if (&node == wanted || !node.is_structured()) {
        return &node == wanted;
    }
    // A failed branch is cut back to this length; a successful one leaves its text in place.
    const std::size_t length = path.size();
    for (const auto& [key, child] : node.items()) {
        // List entries with a text "name" are shown by it instead of by index, as in
        // "units[Scout].speed".
        const bool isNamed = child.is_object() && child.contains("name") && child["name"].is_string();
        if (node.is_array()) {
            path += fmt::format("[{}]", isNamed ? child["name"].get<std::string>() : key);
        } else {
            path += fmt::format("{}{}", length == 0 ? "" : ".", key);
        }
        if (FindPath(child, wanted, path)) {
            return true;
        }
        path.resize(length);
    }
    return false;
}

} // namespace

JsonDocument JsonDocument::Parse(std::string_view text, std::string source) {
    Json content = ParseContent(text, source);
    return JsonDocument(std::move(content), std::move(source));
}

Json JsonDocument::ParseContent(std::string_view text, const std::string& source) {
    // Runs during parsing, so deep text is refused before the whole tree is built. The DataError
    // passes the catch below, because it does not derive from Json::exception.
    const auto limitDepth = [&source](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) {
            throw DataError(source + ": nested too deeply");
        }
        // Returning false would silently drop the element from the result.
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", source, error.what()));
    }
}

JsonDocument::JsonDocument(Json content, std::string source) {
    // Filled while still mutable, then stored as a pointer to const, so copies of the document
    // cannot alter what they share.
    const auto data = std::make_shared<Data>();
    data->content = std::move(content);
    data->source = std::move(source);
    _data = data;
}

JsonView JsonDocument::Root() const {
    return {_data.get(), &_data->content};
}

JsonView::operator bool() const {
    // Absent and explicit null look alike here; Archive::Member checks the node pointer to tell
    // them apart.
    return !Raw().is_null();
}

bool JsonView::IsText() const {
    return Raw().is_string();
}

bool JsonView::IsNumber() const {
    return Raw().is_number();
}

bool JsonView::IsArray() const {
    return Raw().is_array();
}

bool JsonView::IsObject() const {
    return Raw().is_object();
}

JsonView JsonView::operator[](std::string_view key) const {
    if (IsObject()) {
        for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
            if (name == key) {
                return {_document, &value};
            }
        }
    }
    // Keeps the document, so a later Fail on the absent view can still name the source.
    return {_document, nullptr};
}

std::vector<JsonView> JsonView::Items() const {
    if (*this && !IsArray()) {
        Fail("expected a list");
    }
    std::vector<JsonView> items;
    // A null value has no elements to visit, so an absent view gives an empty list.
    for (const Json& item : Raw()) {
        items.push_back({_document, &item});
    }
    return items;
}

std::vector<std::pair<std::string_view, JsonView>> JsonView::Members() const {
    if (!*this) {
        return {};
    }
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string_view, JsonView>> members;
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        members.emplace_back(name, JsonView(_document, &value));
    }
    return members;
}

JsonView JsonView::Required(std::string_view key) const {
    const JsonView member = (*this)[key];
    if (!member) {
        // Reported on the enclosing view, since the missing member has no place of its own in the
        // tree.
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return member;
}

void JsonView::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Location(), problem));
}

std::string JsonView::Location() const {
    if (!_document) {
        return "JSON";
    }
    std::string path;
    FindPath(_document->content, _node, path);
    // The path is empty for the root and for absent views, which leaves only the source name.
    return path.empty() ? _document->source : fmt::format("{}: {}", _document->source, path);
}

const Json& JsonView::Raw() const {
    // Stands in for a missing node, so type checks need no null test of their own.
    static const Json absent;
    return _node ? *_node : absent;
}

void Archive::Value(bool& value) {
    if (_target) {
        *_target = value;
    } else if (_source.Raw().is_boolean()) {
        value = _source.Raw().get<bool>();
    } else {
        _source.Fail("expected true or false");
    }
}

void Archive::Value(std::int64_t& value, std::int64_t min, std::int64_t max) {
    if (_target) {
        *_target = value;
        return;
    }
    const Json& node = _source.Raw();
    // Checked while still unsigned: 18446744073709551615 read as signed would be -1 and could pass
    // the range test. `max` must not be negative, or the cast would make it huge.
    const bool isTooLarge = node.is_number_unsigned() && node.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // A number written with a fraction or exponent, even 3.0, is held as floating point and
    // refused here.
    if (!node.is_number_integer() || isTooLarge || node.get<std::int64_t>() < min || node.get<std::int64_t>() > max) {
        _source.Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    value = node.get<std::int64_t>();
}

void Archive::Value(float& value) {
    // Going through the shortest text keeps 0.1f from being written as 0.10000000149011612.
    double wide = _target ? ParseDouble(fmt::format("{}", value)).value_or(0.0) : 0.0;
    Value(wide);
    if (!_target) {
        // 1e39 fits a double but becomes infinity as a float, so the check has to follow the
        // narrowing.
        if (!std::isfinite(static_cast<float>(wide))) {
            _source.Fail("the number is too large");
        }
        value = static_cast<float>(wide);
    }
}

void Archive::Value(double& value) {
    if (_target) {
        // JSON has no infinity, and a file that cannot be read back is worse than one wrong number.
        *_target = std::isfinite(value) ? value : 0.0;
    } else if (_source.IsNumber()) {
        value = _source.Raw().get<double>();
    } else {
        _source.Fail("expected a number");
    }
}

void Archive::Value(std::string& value) {
    if (_target) {
        *_target = value;
    } else if (_source.IsText() || !_source) {
        // Null reads as an empty text, whereas the boolean and number overloads refuse it.
        value = _source ? _source.Raw().get<std::string>() : std::string();
    } else {
        _source.Fail("expected a text");
    }
}

void Archive::EnumValue(int& value, const EnumTable* names) {
    // The source is absent while writing, so this branch also writes every enum as a number. A
    // text without a name table fails in the integer transfer.
    if (!names || !_source.IsText()) {
        Transfer(*this, value);
        return;
    }
    const auto name = _source.As<std::string>();
    const std::optional<int> parsed = names->ValueOf(name);
    if (!parsed) {
        _source.Fail(fmt::format("unknown value \"{}\"", name));
    }
    value = *parsed;
}

void Archive::BeginRecord() {
    if (_target) {
        *_target = Json::object();
    } else if (_source && !_source.IsObject()) {
        _source.Fail("expected an object");
    }
}

std::size_t Archive::BeginList(std::size_t size) {
    if (_target) {
        *_target = Json::array_t(size);
        return size;
    }
    if (_source && !_source.IsArray()) {
        _source.Fail("expected a list");
    }
    // The size of null is 0, so null reads as an empty list.
    return _source.Raw().size();
}

Archive Archive::Item(std::size_t index) {
    // Call BeginList first and keep `index` below its result; reading does not check the bounds.
    return _target ? Archive((*_target)[index]) : Archive(JsonView(_source._document, &_source.Raw()[index]));
}

std::optional<Archive> Archive::Member(std::string_view key) {
    if (_target) {
        return Archive((*_target)[std::string(key)]);
    }
    const JsonView member = _source[key];
    // Tests the node, not the view's truth: an absent key gives no archive and leaves the field
    // alone, while an explicit null gives one, so that an optional or pointer can be emptied.
    return member._node ? std::optional(Archive(member)) : std::nullopt;
}

void Transfer(Archive& archive, DateTime& date) {
    std::int64_t packed = date.Pack();
    Transfer(archive, packed);
    // Reading has replaced `packed` by now; writing merely turns the same number back into the
    // date.
    date = DateTime::Unpack(packed);
}

void Transfer(Archive& archive, Vector2& vector) {
    // Applies to reading only: 2 becomes (2, 2), while writing gives a pair.
    if (archive.Source().IsNumber()) {
        vector = Vector2(archive.Source().As<float>());
        return;
    }
    std::array<float, 2> pair{vector.x, vector.y};
    Transfer(archive, pair);
    vector = {pair[0], pair[1]};
}

void Transfer(Archive& archive, Color& color) {
    // Clamping first keeps each channel to two digits: 1.5 gives ff, and 0.5 gives 127.5, rounded
    // to 128, or 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.0f); };
    std::string text =
        fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    archive.Value(text);
    if (archive.IsReading()) {
        const std::optional<Color> parsed = Color::Parse(text);
        if (!parsed) {
            archive.Source().Fail(fmt::format("\"{}\" is not a colour", text));
        }
        color = *parsed;
    }
}

void Transfer(Archive& archive, std::vector<bool>& flags) {
    // Writing gets its own size back, so the resize matters only for reading.
    flags.resize(archive.BeginList(flags.size()));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Elements of vector<bool> are proxies that cannot bind to bool&, hence the local copy in
        // and out.
        bool flag = flags[i];
        archive.Item(i).Value(flag);
        flags[i] = flag;
    }
}

std::string WriteJson(void* record, void (*write)(Archive&, void*)) {
    Json content;
    Archive archive(content);
    write(archive, record);
    // The -1 asks for no line breaks or indentation. Invalid UTF-8 is replaced by a substitute
    // character, where the default handler would throw.
    return content.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Orvane
