#pragma once

#include "engine/graphics/sorting.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

/// Makes all that is drawn below it sort as one thing, by this object's height; inside, by order and then tree order.
/// A part on a layer that is neither the group's nor `Default` (a shadow, a speech bubble) sorts on its own.
class SortingGroup final : public Behaviour {
public:
    Sorting DrawOrder() const { return _sorting; }
    void SetDrawOrder(Sorting sorting) { _sorting = sorting; }

private:
    void Configure(const JsonView& settings) override { _sorting.Read(settings); }

    Sorting _sorting;
};

} // namespace Orvane
