/*
 * Keeps scheduled notifications in a map by id and mirrors the whole map to a JSON file after each
 * change. Send picks an id and, like UpdateScheduled, goes through SendWithId, which stores the
 * entry and saves. A failed write is caught in Save, so the map stays changed and the next change
 * writes everything again.
 */
#include "platform/local/local_notification_center.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Orvane {

LocalNotificationCenter::LocalNotificationCenter(IFileSystem& files, const std::filesystem::path& dataFolder)
    : _files(files), _file(dataFolder / "notifications.json") {}

int LocalNotificationCenter::Send(const LocalNotification& notification, std::string_view channelId) {
    // Callers of SendWithId choose their own ids, so taken ones are skipped: after id 1, with 2
    // and 3 scheduled, the next is 4.
    do {
        ++_lastId;
    } while (_scheduled.contains(_lastId));
    SendWithId(_lastId, notification, channelId);
    return _lastId;
}

void LocalNotificationCenter::SendWithId(int id, const LocalNotification& notification, std::string_view channelId) {
    // An entry that already has this id is replaced.
    _scheduled[id] = {notification, std::string(channelId)};
    Save();
}

void LocalNotificationCenter::UpdateScheduled(int id, const LocalNotification& notification,
                                              std::string_view channelId) {
    // An unknown id is ignored, so an update cannot bring back a cancelled notification.
    if (_scheduled.contains(id)) {
        SendWithId(id, notification, channelId);
    }
}

void LocalNotificationCenter::Cancel(int id) {
    if (_scheduled.erase(id) > 0) {
        Save();
    }
}

void LocalNotificationCenter::CancelAll() {
    _scheduled.clear();
    Save();
}

void LocalNotificationCenter::Save() {
    Json list = Json::array();
    for (const auto& [id, entry] : _scheduled) {
        const LocalNotification& notification = entry.notification;
        list.push_back({{"id", id},
                        {"channel", entry.channelId},
                        {"time", notification.fireTime.ToIso()},
                        {"title", notification.title},
                        {"text", notification.text}});
        // One-off notifications have no "repeat_seconds" key at all.
        if (notification.repeatInterval) {
            list.back()["repeat_seconds"] = notification.repeatInterval->TotalSeconds();
        }
    }
    // This runs beside the last save of a run, which a reminder must never get in the way of.
    try {
        _files.Replace(_file, list.dump(2) + '\n');
        // A success arms the warning again for the next failure.
        _isFailing = false;
    } catch (const std::exception& error) {
        // Every change rewrites the file, a few times a minute: a disk that stays full is said once.
        if (!std::exchange(_isFailing, true)) {
            Log::Warning("The notifications were not written: {}", error.what());
        }
    }
}

} // namespace Orvane
