#pragma once

#include <functional>

namespace Pellory {

class Bench;

/// Calls `open`, then runs frames until the screen has come to rest.
using ScreenVisitor = std::function<void(const std::function<void()>& open)>;

/// Opens and closes every screen: by tapping where a player can, and by name where it takes a rare event.
void TourScreens(Bench& bench, const ScreenVisitor& visit);

} // namespace Pellory
