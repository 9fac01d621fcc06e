#pragma once

#include "engine/scene/behaviour.h"

namespace Orvane {

/// Keeps the pointer from whatever is behind its rectangle.
class InputBlocker final : public Behaviour {};

} // namespace Orvane
