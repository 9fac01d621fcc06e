/*
 * Lets JSON settings override a place in the drawing order.
 */
#include "engine/graphics/sorting.h"

#include "engine/base/json.h"

namespace Orvane {

void Sorting::Read(const JsonView& settings) {
    settings.Read("layer", layer);
    settings.Read("order", order);
}

} // namespace Orvane
