#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/base/file_system.h"
#include "platform/ports/i_notification_center.h"

namespace Orvane {

/// Keeps what is scheduled in `notifications.json`, and shows nothing.
class LocalNotificationCenter final : public INotificationCenter {
public:
    struct Entry {
        LocalNotification notification;
        std::string channelId;
    };

    /// Starts empty: the first change replaces whatever an earlier run left in the file.
    LocalNotificationCenter(IFileSystem& files, const std::filesystem::path& dataFolder);

    void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
    int Send(const LocalNotification& notification, std::string_view channelId) override;
    void SendWithId(int id, const LocalNotification& notification, std::string_view channelId) override;
    void UpdateScheduled(int id, const LocalNotification& notification, std::string_view channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::map<int, Entry>& Scheduled() const { return _scheduled; }

private:
    void Save();

    IFileSystem& _files;
    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::map<int, Entry> _scheduled;
    int _lastId = 0;
    /// The last write failed, and was logged; the next failure is not, until one succeeds.
    bool _isFailing = false;
};

} // namespace Orvane
