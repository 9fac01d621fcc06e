#pragma once

#include <algorithm>

namespace Pellory {

/// Sizes the view so that a restaurant's width fits any window.
struct CameraOrthographicSizeControler {
    /// Height over width. A wider window shows more at the sides instead of less at the top.
    static constexpr float FULL_HD_ASPECT_RATIO = 1.77f;
    static constexpr float SCALE_FACTOR = 5.512f;

    /// Half the visible height, in world units.
    static constexpr float Calculate(float ratio) { return std::max(ratio, FULL_HD_ASPECT_RATIO) * SCALE_FACTOR; }
};

} // namespace Pellory
