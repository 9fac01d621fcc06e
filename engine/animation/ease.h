#pragma once

#include "engine/base/enum.h"

namespace Orvane {

/// How a change is spread over its time. The Back, Bounce and Elastic kinds overshoot; Step jumps at the end.
ORVANE_ENUM(EEase, Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step);

/// Maps 0..1 to the share of the change that is done.
float Ease(EEase ease, float progress);

} // namespace Orvane
