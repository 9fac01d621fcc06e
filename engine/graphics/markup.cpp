/*
 * Reads text from the front, where TakeTag either consumes a tag that ReadTag understands or
 * leaves the text untouched. Parse keeps the open colours and sizes on two stacks and gives each
 * character the top of both. Strip runs the same TakeTag but keeps only what is not a tag.
 */
#include "engine/graphics/markup.h"

#include <charconv>

#include "engine/base/utf8.h"

namespace Orvane::Markup {
namespace {

constexpr float LARGEST_SIZE = 1000;

struct Tag {
    enum class EKind { Color, EndColor, Size, EndSize } kind;
    Color color{};
    float size = 0;
};

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"red", "#f2564d"}, {"orange", "#ff9a3c"}, {"yellow", "#ffe14d"}, {"green", "#5fc466"}, {"white", "#ffffff"}};
    // Names must match exactly; anything else is read as a colour code.
    for (const auto& [name, code] : NAMED) {
        if (value == name) {
            return Color::Parse(code);
        }
    }
    return Color::Parse(value);
}

std::optional<Tag> ReadTag(std::string_view body, float baseSize) {
    if (body == "/color") {
        return Tag{Tag::EKind::EndColor};
    }
    if (body == "/size") {
        return Tag{Tag::EKind::EndSize};
    }
    // Without an equals sign `npos + 1` wraps to 0 and this is the whole body, which neither
    // branch below then uses.
    const std::string_view value = body.substr(body.find('=') + 1);
    if (body.starts_with("color=")) {
        if (const std::optional<Color> color = ReadColor(value)) {
            return Tag{Tag::EKind::Color, *color};
        }
    } else if (body.starts_with("size=")) {
        float size = 0;
        // When no number can be read `size` stays 0, and the range test below refuses it. That
        // test also refuses infinity and not-a-number.
        std::from_chars(value.data(), value.data() + value.size(), size);
        // With a base size of 40, `50%` gives 20.
        size *= value.ends_with('%') ? baseSize / 100 : 1;
        if (size > 0 && size <= LARGEST_SIZE) {
            return Tag{Tag::EKind::Size, {}, size};
        }
    }
    return std::nullopt;
}

std::optional<Tag> TakeTag(std::string_view& text, float baseSize) {
    // The text must not be empty here, as both callers' loops ensure.
    const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
    if (end == text.npos) {
        return std::nullopt;
    }
    const std::optional<Tag> tag = ReadTag(text.substr(1, end - 1), baseSize);
    // For `<b>hi` nothing is removed, so the caller takes the `<` as an ordinary character and
    // goes on from `b>hi`.
    if (tag) {
        text.remove_prefix(end + 1);
    }
    return tag;
}

} // namespace

void Parse(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    // Stacks let a closing tag bring back the enclosing value. Percentages still refer to the
    // style's size, not to the enclosing tag's.
    std::vector<Color> colors;
    std::vector<float> sizes;
    while (!text.empty()) {
        const std::optional<Tag> tag = style.markup ? TakeTag(text, style.size) : std::nullopt;
        if (!tag) {
            // A character outside any colour tag gets no colour of its own.
            glyphs.push_back({.character = TakeCharacter(text),
                              .size = sizes.empty() ? style.size : sizes.back(),
                              .color = colors.empty() ? std::nullopt : std::optional(colors.back())});
        } else if (tag->kind == Tag::EKind::Color) {
            colors.push_back(tag->color);
        } else if (tag->kind == Tag::EKind::Size) {
            sizes.push_back(tag->size);
        } else if (tag->kind == Tag::EKind::EndColor && !colors.empty()) {
            // A closing tag with nothing open changes nothing, yet it has been taken out of the
            // text.
            colors.pop_back();
        } else if (tag->kind == Tag::EKind::EndSize && !sizes.empty()) {
            sizes.pop_back();
        }
    }
}

std::string Strip(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // The size read is thrown away; the 1 merely serves as the base for percentages.
        if (!TakeTag(text, 1)) {
            // Going byte by byte keeps longer UTF-8 characters whole, since none of their bytes
            // can equal `<`.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace Orvane::Markup
