#pragma once

#include <SDL_ttf.h>

#include "engine/graphics/i_typeface.h"
#include "engine/sdl/sdl_support.h"

namespace Orvane {

/// The main font file, and a second one for the characters it lacks.
class SdlTypeface final : public ITypeface {
public:
    /// Opens the files that the build found; throws when it cannot.
    SdlTypeface();
    ~SdlTypeface() override;

    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    GlyphImage DrawGlyph(char32_t character) override;

private:
    using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;

    static FontPointer Open(const char* path);
    TTF_Font* FontFor(char32_t character) const;

    FontPointer _main;
    FontPointer _fallback;
};

} // namespace Orvane
