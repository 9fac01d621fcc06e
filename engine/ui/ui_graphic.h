#pragma once

#include "engine/scene/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {

class Painter;
class Renderer;

/// What a canvas draws into an object's rectangle; one an object. It lets the pointer through.
class UiGraphic : public Graphic {
public:
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// False when Draw would leave its rectangle as it is, colour and opacity aside.
    virtual bool HasContent() const = 0;

protected:
    void Awake() override;
    /// Call it when the preferred size may have changed.
    void ContentChanged();
    Renderer& GetRenderer();

private:
    RectTransform* _rect = nullptr;
    Renderer* _renderer = nullptr;
};

} // namespace Orvane
