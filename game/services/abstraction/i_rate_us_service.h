#pragma once

#include "game/pellory.h"

namespace Pellory {

/// Asks for a rating from the third restaurant on, at most once in each.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual bool IsRateUsViewed() const = 0;
    virtual void ShowRateUs() = 0;
};

} // namespace Pellory
