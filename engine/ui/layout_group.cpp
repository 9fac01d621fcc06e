/*
 * Reads the settings that layout groups share, and on Awake ties the group to its object's
 * rectangle, which from then on asks it to measure and arrange the children.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/rect_transform.h"

namespace Orvane {

void LayoutGroup::Configure(const JsonView& settings) {
    settings.Read("padding", _padding);
    settings.Read("spacing", _spacing);
    // Only the lower corner of the anchors counts; without the setting the alignment stays as the
    // constructor set it.
    _alignment = settings.Get("align", Anchors{_alignment, _alignment}).min;
}

void LayoutGroup::Awake() {
    RectTransform& rect = RectTransform::Of(Object());
    rect._layout = this;
    rect.MarkDirty();
}

} // namespace Orvane
