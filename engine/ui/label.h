#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace Orvane {

/// A text in a rectangle.
class Label final : public UiGraphic {
public:
    const std::string& Text() const { return _layout.Text(); }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// Without its markup.
    std::string PlainText() const { return _layout.PlainText(); }

    const TextStyle& Style() const { return _layout.Style(); }
    void SetStyle(const TextStyle& style);

    /// The room the text takes, after wrapping and shrinking.
    Vector2 TextSize();
    /// It spills over its rectangle even at its smallest size.
    bool IsClipped();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool HasContent() const override { return !Text().empty(); }

private:
    void Configure(const JsonView& settings) override;
    void FitInto(const Rect& rect);

    TextLayout _layout;
};

} // namespace Orvane
