#pragma once

#include <span>

#include "engine/scene/behaviour.h"
#include "engine/ui/anchors.h"

namespace Orvane {

class RectTransform;

/// Places the active children of its object, and tells how much room they would like.
class LayoutGroup : public Behaviour {
public:
    using Cells = std::span<RectTransform* const>;

    virtual float PreferredWidth(Cells cells) = 0;
    virtual float PreferredHeight(Cells cells, float width) = 0;
    virtual void Arrange(Cells cells, const Rect& area) = 0;

protected:
    explicit LayoutGroup(Vector2 alignment) : _alignment(alignment) {}

    void Configure(const JsonView& settings) override;
    void Awake() override;

    const Insets& Padding() const { return _padding; }
    Vector2 Spacing() const { return _spacing; }
    /// Where the children gather when there is room to spare; (0, 0) is the bottom left.
    Vector2 Alignment() const { return _alignment; }

private:
    Insets _padding;
    Vector2 _spacing{0.0f};
    Vector2 _alignment;
};

} // namespace Orvane
