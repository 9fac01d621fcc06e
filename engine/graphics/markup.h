#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text_layout.h"

namespace Orvane::Markup {

/// Replaces `glyphs` by the characters of UTF-8 `text`, each with its size and colour. What is not a well-formed
/// `<color>` or `<size>` tag stays as text, and a byte that is not UTF-8 becomes U+FFFD.
void Parse(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs);

std::string Strip(std::string_view text);

} // namespace Orvane::Markup
