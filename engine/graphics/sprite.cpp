/*
 * Reads a picture's size, pivot, slice borders and largest side from the root tag of its SVG text,
 * leaving the rest of the document unparsed. The constructor also notes where that tag's
 * attributes end, and SvgSized inserts the requested size at that spot.
 */
#include "engine/graphics/sprite.h"

#include <charconv>
#include <initializer_list>
#include <stdexcept>

#include <fmt/format.h>

namespace Orvane {
namespace {

constexpr std::string_view SPACES = " \t\r\n";

// Needs white space before the name and "=" right after it, so "width" is not found within
// "stroke-width". The result is a view into `tag` and lasts only as long as its text.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name, 1); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (SPACES.find(tag[at - 1]) != SPACES.npos && rest.size() > 2 && rest[0] == '=') {
            return rest.substr(2, rest.find(rest[1], 2) - 2);
        }
    }
    return {};
}

// Numbers are parted by white space only. On failure the remaining targets keep their defaults,
// though earlier ones are already written. Text after the last number is ignored, so "64px" reads
// as 64.
bool ReadNumbers(std::string_view text, std::initializer_list<float*> numbers) {
    for (float* number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
        if (error != std::errc{}) {
            return false;
        }
        text.remove_prefix(end - text.data());
    }
    return true;
}

} // namespace

Sprite::Sprite(std::string name, std::string svg) : _name(std::move(name)), _svg(std::move(svg)) {
    const std::size_t rootStart = _svg.find("<svg");
    // Without "<svg" this search starts at npos and fails as well, so one check covers both cases.
    _rootEnd = _svg.find('>', rootStart);
    if (_rootEnd == std::string::npos) {
        throw std::runtime_error("it is not an SVG document");
    }
    const std::string_view root = std::string_view(_svg).substr(rootStart, _rootEnd - rootStart);
    if (root.ends_with('/')) {
        // In a self-closing root, new attributes have to go before the slash.
        --_rootEnd;
    }
    ReadNumbers(Attribute(root, "width"), {&_size.x});
    ReadNumbers(Attribute(root, "height"), {&_size.y});
    if (!(_size.x > 0 && _size.y > 0)) {
        throw std::runtime_error("its root element needs a width and a height");
    }
    _hasViewBox = !Attribute(root, "viewBox").empty();
    ReadNumbers(Attribute(root, "data-pivot"), {&_pivot.x, &_pivot.y});
    ReadNumbers(Attribute(root, "data-largest"), {&_largestSide});
    // Sliced only if all four borders could be read.
    _isSliced =
        ReadNumbers(Attribute(root, "data-slice"), {&_borders.left, &_borders.top, &_borders.right, &_borders.bottom});
}

std::string Sprite::SvgSized(int width, int height) const {
    // The loader lets the last of two equal attributes win.
    const std::string_view svg = _svg;
    // A document without a view box gets one of its own size, or a new width and height would not
    // scale its content: 64 by 32 drawn at 128 by 64 gets "0 0 64 32".
    return fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{}{})", svg.substr(0, _rootEnd), width,
                       height, _hasViewBox ? "" : fmt::format(R"( viewBox="0 0 {} {}")", _size.x, _size.y),
                       svg.substr(_rootEnd));
}

} // namespace Orvane
