#include "engine/sdl/sdl_typeface.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orvane {
namespace {

constexpr char32_t FIRST_PRINTABLE = U' ';

} // namespace

SdlTypeface::SdlTypeface() {
    if (TTF_Init() != 0) {
        throw SdlError("Cannot start the font library");
    }
    _main = Open(PELLORY_FONT);
    _fallback = Open(PELLORY_FALLBACK_FONT);
}

SdlTypeface::~SdlTypeface() {
    _main.reset();
    _fallback.reset();
    TTF_Quit();
}

float SdlTypeface::Advance(char32_t character) {
    int advance = 0;
    if (character >= FIRST_PRINTABLE) {
        TTF_GlyphMetrics32(FontFor(character), character, nullptr, nullptr, nullptr, nullptr, &advance);
    }
    return static_cast<float>(advance) / PIXELS_PER_EM;
}

float SdlTypeface::Kerning(char32_t left, char32_t right) {
    // The font keeps its kerning where only text shaping sees it, so a shaped pair is measured: between two
    // bars, so that no overhang at either end counts.
    const auto isShaped = [&](char32_t character) {
        return character > FIRST_PRINTABLE && character <= 0xFFFF && FontFor(character) == _main.get();
    };
    if (!isShaped(left) || !isShaped(right)) {
        return 0;
    }
    const Uint16 pair[] = {'|', static_cast<Uint16>(left), static_cast<Uint16>(right), '|', 0};
    int width = 0;
    TTF_SizeUNICODE(_main.get(), pair, &width, nullptr);
    return static_cast<float>(width) / PIXELS_PER_EM - Advance(left) - Advance(right) - 2 * Advance('|');
}

GlyphImage SdlTypeface::DrawGlyph(char32_t character) {
    TTF_Font* font = FontFor(character);
    int left = 0, top = 0;
    if (character < FIRST_PRINTABLE ||
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
        return {};
    }
    // The surface grows to the left and upwards for a glyph that overhangs its line.
    const SurfacePointer surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return {ToBitmap(surface.get()), std::max(0, -left), std::max(TTF_FontAscent(font), top)};
}

SdlTypeface::FontPointer SdlTypeface::Open(const char* path) {
    FontPointer font(TTF_OpenFont(path, PIXELS_PER_EM));
    if (!font) {
        throw SdlError(fmt::format("Cannot open the font {}", path));
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

TTF_Font* SdlTypeface::FontFor(char32_t character) const {
    return TTF_GlyphIsProvided32(_main.get(), character) ? _main.get() : _fallback.get();
}

} // namespace Orvane
