#pragma once

#include <string_view>

#include "engine/graphics/painter.h"
#include "engine/ui/ui_graphic.h"

namespace Orvane {

/// A sprite, or a plain colour, in a rectangle. Nine-slice sprites stretch; others keep their shape unless told to.
class Image final : public UiGraphic {
public:
    /// Empty without a sprite.
    std::string_view SpriteName() const;
    /// An empty name draws nothing.
    void SetSprite(std::string_view name);

    float FillAmount() const { return _style.fillAmount; }
    /// Clamped to 0..1; NaN is 0. Fills from the left unless the template names another method.
    void SetFillAmount(float amount);
    bool IsGreyscale() const { return _style.greyscale; }
    void SetGreyscale(bool isGreyscale) { _style.greyscale = isGreyscale; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool HasContent() const override { return _isSolid || _sprite; }

private:
    void Configure(const JsonView& settings) override;

    bool IsSliced() const;
    void DrawBar(Painter& painter, Rect rect, SpriteStyle style) const;

    const Sprite* _sprite = nullptr;
    SpriteStyle _style;
    bool _isSolid = false;
    bool _keepsAspect = true;
    bool _covers = false;
};

} // namespace Orvane
