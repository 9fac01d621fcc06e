#pragma once

#include "game/pellory.h"

namespace Pellory {

/// An employee, who chooses the next job whenever idle.
class IFoodTransporter {
public:
    virtual ~IFoodTransporter() = default;

    virtual void MakeADecision() = 0;
};

} // namespace Pellory
