/*
 * Accepts notification calls without scheduling anything, so that callers need not test for a
 * missing handler. Setup hands back a completed task, and only the overload that must return an id
 * does any work.
 */
#pragma once

#include "engine/base/random.h"
#include "framework/presentation/engagement/i_notification_handler.h"

namespace Orvane::inline EngagementDomain {

/// Stands in where nothing can be scheduled.
class DummyNotificationHandler final : public INotificationHandler {
public:
    explicit DummyNotificationHandler(Random& random) : _random(random) {}

    Task<> Setup() override { return CompletedTask(); }
    /// Gives a new GUID.
    std::string AddNotification(const NotificationData&) override;
    void AddNotification(std::string_view, const NotificationData&) override {}
    void UpdateNotification(std::string_view, const NotificationData&) override {}
    void RemoveNotification(std::string_view) override {}
    void RemoveAllNotification() override {}

private:
    // Borrowed, not owned: the generator must outlive this handler.
    Random& _random;
};

} // namespace Orvane::inline EngagementDomain
