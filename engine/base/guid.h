#pragma once

#include <string>

#include "engine/base/random.h"

namespace Orvane {

/// 32 hexadecimal digits in groups of 8-4-4-4-12. It replays with the seed, so it is no secret.
std::string NewGuid(Random& random);

} // namespace Orvane
