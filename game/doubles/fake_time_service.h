/*
 * Reports success for every countdown that is started, but keeps no record of it. Questions about
 * the time, the remaining span or a stored key therefore have nothing to draw on and throw through
 * NotImplemented.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {

/// Agrees to start any countdown.
class FakeTimeService final : public ITimeService {
public:
    // Neither the key nor the span matters: an empty span or a key that was already started also
    // gives true.
    bool StartTime(std::string_view, TimeSpan) override { return true; }

    bool IsTimeValid() const override { NotImplemented(); }
    bool HasRemoteTime() const override { NotImplemented(); }
    DateTime DefaultIdleCoin() const override { NotImplemented(); }
    DateTime UtcNow() const override { NotImplemented(); }
    bool IsSettled() const override { NotImplemented(); }
    void WhenSettled(Action<>) override { NotImplemented(); }
    DateTime FestivalIdleCoin() const override { NotImplemented(); }
    TimeSpan RemainTime(std::string_view) override { NotImplemented(); }
    TimeSpan RemainTimeUpTo(std::string_view, TimeSpan) override { NotImplemented(); }
    void RefreshTime(std::string_view, TimeSpan) override { NotImplemented(); }
    // Throws even for a key just passed to StartTime, because answering false would contradict the
    // success reported there.
    bool HasKey(std::string_view) const override { NotImplemented(); }
    void UpdateIdelCoin(DateTime) override { NotImplemented(); }
    void UpdateTime(std::string_view, TimeSpan) override { NotImplemented(); }
    bool EndTime(std::string_view) override { NotImplemented(); }
    void ForceUpdateRemoteTime() override { NotImplemented(); }
    void UpdateFestivalIdelCoin(DateTime) override { NotImplemented(); }
};

} // namespace Pellory
