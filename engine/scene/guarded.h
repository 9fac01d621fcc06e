#pragma once

#include "engine/base/log.h"

namespace Orvane {

/// Runs one step of the frame; a failure is logged and costs only that step.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Orvane
