/*
 * Gives each scheduled notification a separate name for its stored id, so that saving one id does
 * not overwrite another.
 */
#pragma once

#include <string_view>

/// Names under which the ids of scheduled notifications are stored.
namespace Pellory::NotificationKey {

// The stored text leaves out the "Key" at the end of the constant's name. Changing a text means
// that an id stored under the old one is no longer found.
inline constexpr std::string_view IdleMaxNotificationIdKey = "IdleMaxNotificationId";
inline constexpr std::string_view Notification15mIdKey = "Notification15mId";
inline constexpr std::string_view Notification1hIdKey = "Notification1hId";
inline constexpr std::string_view Notification3hIdKey = "Notification3hId";
inline constexpr std::string_view Notification24hIdKey = "Notification24hId";
inline constexpr std::string_view Notification72hIdKey = "Notification72hId";
inline constexpr std::string_view Notification168hIdKey = "Notification168hId";

} // namespace Pellory::NotificationKey
