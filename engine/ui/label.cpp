/*
 * Keeps a text and its style in one TextLayout, and measures and draws from it. The setters report
 * a content change only when something differs, so repeating a call asks for no new layout.
 * TextSize, IsClipped and Draw first fit the layout's box to the rectangle, which may have changed
 * since the last use.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"

namespace Orvane {

void Label::Configure(const JsonView& settings) {
    UiGraphic::Configure(settings);
    TextStyle style;
    style.Read(settings);
    SetStyle(style);
    SetText(settings.Get("text", std::string()));
}

void Label::SetText(std::string_view text) {
    if (text != Text()) {
        _layout.SetText(text);
        ContentChanged();
    }
}

void Label::SetStyle(const TextStyle& style) {
    if (style != Style()) {
        _layout.SetStyle(style);
        ContentChanged();
    }
}

Vector2 Label::TextSize() {
    // LocalRect settles any pending layout, so the answer holds for the current rectangle even
    // right after a change.
    FitInto(GetRect().LocalRect());
    return _layout.Size(GetRenderer().GetFont());
}

bool Label::IsClipped() {
    FitInto(GetRect().LocalRect());
    return !_layout.Fits(GetRenderer().GetFont());
}

// Both round up, so that a box made to measure never wraps or shrinks its text over a rounding error.
float Label::PreferredWidth() {
    // The added half leaves some slack even for whole numbers: 100.0 becomes 101 and 100.6 becomes
    // 102.
    return std::ceil(_layout.PreferredSize(GetRenderer().GetFont()).x + 0.5f);
}

float Label::PreferredHeight(float width) {
    return std::ceil(_layout.PreferredSize(GetRenderer().GetFont(), width).y + 0.5f);
}

void Label::Draw(Painter& painter, const Rect& rect) {
    if (!Text().empty()) {
        FitInto(rect);
        // The text hangs from the top left corner; y grows upwards here, so the top is max.y.
        painter.DrawText(_layout, Object().World(), {rect.min.x, rect.max.y}, DrawnColor());
    }
}

void Label::FitInto(const Rect& rect) {
    if (rect.Size() != _layout.Box()) {
        _layout.SetBox(rect.Size());
    }
}

} // namespace Orvane
