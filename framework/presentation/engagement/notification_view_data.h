/*
 * Holds a list of notification texts that is filled through Fields. The list's Fields names the
 * vector, and each item's Fields names its two strings.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Orvane::inline EngagementDomain {

/// The terms of one notification.
struct NotificationDataViewItem {
    // The quoted keys are the names in the data: changing one breaks existing assets, while
    // renaming a member does not.
    void Fields(Archive& archive) {
        archive("_notificationTitle", notificationTitle)("_notificationContext", notificationContext);
    }

    std::string notificationTitle;
    std::string notificationContext;
};

/// The notifications that a game can choose from.
class NotificationViewData {
public:
    static constexpr std::string_view ASSET_NAME = "NotificationViewData";

    // The reference is valid only while this object lives.
    const std::vector<NotificationDataViewItem>& Items() const { return _notificationDataViewItem; }
    int DataCount() const { return static_cast<int>(_notificationDataViewItem.size()); }

    void Fields(Archive& archive) { archive("_notificationDataViewItem", _notificationDataViewItem); }

private:
    std::vector<NotificationDataViewItem> _notificationDataViewItem;
};

} // namespace Orvane::inline EngagementDomain
