/*
 * Paints a sprite or a plain colour into the rectangle that Draw is handed, and reports the size
 * the sprite would like. Settings and setters change only the kept sprite, style and flags; Draw
 * copies that style, adds the current tint and picks one of four ways to paint. A change of sprite
 * is reported through ContentChanged, since the preferred size depends on it, while a change of
 * fill simply shows when Draw next runs.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

void Image::Configure(const JsonView& settings) {
    UiGraphic::Configure(settings);
    Archive{settings}("keepAspect", _keepsAspect)("cover", _covers)("greyscale", _style.greyscale)(
        "flipX", _style.flipX)("flipY", _style.flipY)("sliceScale", _style.sliceScale)("fill", _style.fill)(
        "fillAmount", _style.fillAmount)("fillReversed", _style.fillReversed);
    // SetSprite clears _isSolid, so the flag has to be worked out after it.
    SetSprite(settings.Get("sprite", std::string()));
    _isSolid = !settings["sprite"] && settings["color"];
}

std::string_view Image::SpriteName() const {
    return _sprite ? _sprite->Name() : std::string_view();
}

void Image::SetSprite(std::string_view name) {
    _isSolid = false;
    if (name != SpriteName()) {
        _sprite = GetRenderer().FindSprite(name);
        ContentChanged();
    }
}

void Image::SetFillAmount(float amount) {
    _style.fillAmount = Clamp01(amount);
    // A plain colour ignores the amount while the method is None, so giving an amount also turns a
    // method on.
    if (_style.fill == EFillMethod::None) {
        _style.fill = EFillMethod::Horizontal;
    }
}

float Image::PreferredWidth() {
    return _sprite ? _sprite->Size().x : 0.0f;
}

float Image::PreferredHeight(float width) {
    if (!_sprite) {
        return 0.0f;
    }
    // A sliced sprite keeps its own height at any width. Others scale it: a 200 by 100 sprite
    // given a width of 50 wants a height of 25.
    return IsSliced() ? _sprite->Size().y : width * _sprite->Size().y / _sprite->Size().x;
}

bool Image::IsSliced() const {
    // Callers must rule out a null _sprite first.
    return _sprite->IsSliced() && _style.sliceScale > 0.0f;
}

void Image::Draw(Painter& painter, const Rect& rect) {
    SpriteStyle style = _style;
    style.tint = DrawnColor();
    if (_isSolid) {
        // A plain colour is filled from the left whatever the method: at 0.25 a rectangle 200 wide
        // is painted 50 wide.
        const float share = style.fill == EFillMethod::None ? 1.0f : style.fillAmount;
        painter.DrawRect(Object().World(), {rect.min, {rect.min.x + rect.Size().x * share, rect.max.y}}, style.tint);
    } else if (!_sprite) {
        return;
    } else if (IsSliced() && style.fill == EFillMethod::Horizontal && !style.fillReversed) {
        DrawBar(painter, rect, style);
    } else if (IsSliced() || !_keepsAspect) {
        painter.DrawSprite(*_sprite, Object().World(), rect, style);
    } else {
        // A 100 by 50 sprite in a 200 by 200 rectangle has a fit of (2, 4). Keeping it inside
        // takes 2 and gives 200 by 100; covering takes 4 and gives 400 by 200, which reaches past
        // both sides.
        const Vector2 fit = rect.Size() / _sprite->Size();
        const float scale = _covers ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
        painter.DrawSprite(*_sprite, Object().World(), Rect::Around(rect.Center(), _sprite->Size() * scale), style);
    }
}

void Image::DrawBar(Painter& painter, Rect rect, SpriteStyle style) const {
    // A bar grows with both round ends showing; only one shorter than its ends is cut off.
    const float width = rect.Size().x * style.fillAmount;
    const float ends = (_sprite->Borders().left + _sprite->Borders().right) * style.sliceScale;
    if (width > 0.0f) {
        // With ends of 20 together, a width of 100 draws a whole sprite 100 wide. A width of 10
        // draws one 20 wide and fills half of it, so the ends are never squeezed.
        rect.max.x = rect.min.x + std::max(width, ends);
        style.fill = width < ends ? EFillMethod::Horizontal : EFillMethod::None;
        style.fillAmount = width / std::max(width, ends);
        painter.DrawSprite(*_sprite, Object().World(), rect, style);
    }
}

} // namespace Orvane
