#pragma once

namespace Orvane {}

/// The game is written in the framework's vocabulary throughout, so it sees those names unqualified.
namespace Pellory {
using namespace Orvane;
}
