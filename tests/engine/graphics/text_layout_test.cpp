/*
 * Checks line breaking, shrinking, alignment and markup of TextLayout with numbers that can be
 * worked out by hand. The fixture pairs a typeface of equal square characters with a real Font, so
 * a text's width is its character count times its size. Tests fill the layout through Set and read
 * the placed glyphs back.
 */
#include "engine/graphics/text_layout.h"

#include <gtest/gtest.h>

#include "engine/graphics/font.h"

namespace Orvane {
namespace {

/// Every character is one em wide.
class SquareTypeface final : public ITypeface {
public:
    float Advance(char32_t) override { return 1; }
    float Kerning(char32_t, char32_t) override { return 0; }
    GlyphImage DrawGlyph(char32_t) override { return {}; }
};

class TextLayoutTest : public testing::Test {
protected:
    void Set(std::string_view text, Vector2 box, const TextStyle& style) {
        layout.SetText(text);
        layout.SetBox(box);
        layout.SetStyle(style);
    }

    /// The placed characters, with a bar between lines.
    std::u32string Lines() {
        std::u32string lines;
        const PlacedGlyph* previous = nullptr;
        // A change of pen height marks a new line. Spaces at a break have no glyph, so they do not
        // show up in the result.
        for (const PlacedGlyph& glyph : layout.Glyphs(font)) {
            lines += previous && previous->pen.y != glyph.pen.y ? U"|" : U"";
            lines += glyph.character;
            previous = &glyph;
        }
        return lines;
    }

    // The font is built from the typeface, so the typeface has to be declared first.
    SquareTypeface typeface;
    Font font{typeface};
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesBetweenWords) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"un café noir", U"un café|noir"}, {"one\ntwo  three ", U"one|two|three"},
        {"oh bravo !", U"oh|bravo !"},     {"unbreakable word", U"unbreakable|word"},
        {"a\xC3 \xFF", U"a\uFFFD \uFFFD"}, {"", U""},
    };
    for (const auto& [text, lines] : cases) {
        // A width of 80 at size 10 holds eight characters. "oh bravo" would fit exactly, but the
        // exclamation mark is not left alone on a line, so the break comes earlier. A word that is
        // too long stays whole, and each broken byte becomes one replacement character.
        Set(text, {80, 0}, {.size = 10, .wrap = true});
        EXPECT_EQ(Lines(), lines) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsMinimum) {
    Set("1234567890", {150, 40}, {.size = 20, .minSize = 10});
    // The preferred size ignores the box: ten characters of 20 are 200 wide, and a line is 1.2
    // times the size high. Fitting 150 then takes a size of about 15.
    EXPECT_EQ(layout.PreferredSize(font), Vector2(200, 24));
    EXPECT_TRUE(layout.Fits(font));
    EXPECT_NEAR(layout.Size(font).x, 150, 2);

    // Even the minimum of 10 needs a width of 100, so the text stays at that size and overflows.
    layout.SetBox({50, 40});
    EXPECT_FALSE(layout.Fits(font));
    EXPECT_FLOAT_EQ(layout.Glyphs(font)[0].size, 10);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    Set("ab", {100, 50}, {.size = 10, .align = ETextAlign::Right, .verticalAlign = ETextVerticalAlign::Bottom});
    EXPECT_FLOAT_EQ(layout.Glyphs(font)[1].pen.x, 90);
    // The pen sits on the baseline and y grows downwards. A line of size 10 is 12 high, from 38 to
    // 50, with its baseline 2.5 above the bottom.
    EXPECT_FLOAT_EQ(layout.Glyphs(font)[1].pen.y, 47.5f);
}

TEST_F(TextLayoutTest, ObeysWellFormedMarkupOnly) {
    Set("<color=#ff0000>a<size=50%>b</size></color>c<b><size=x></size>", {0, 0}, {.size = 10});
    // An unknown tag and one with a bad value stay in the text as written, while the last closing
    // tag is dropped.
    EXPECT_EQ(layout.PlainText(), "abc<b><size=x>");
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs(font);
    EXPECT_EQ(glyphs[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[1].size, 5);
    EXPECT_FALSE(glyphs[2].color);
    EXPECT_EQ(glyphs[2].size, 10);

    // The style comes after the text in Set, so switching markup off must also affect a text that
    // was already set.
    Set("<size=99>a", {0, 0}, {.markup = false});
    EXPECT_EQ(Lines(), U"<size=99>a");
}

} // namespace
} // namespace Orvane
