// Local notifications on a Linux desktop. The channels, the schedule and the player's answer live in the data folder;
// a reminder that comes due while the game runs in the background goes to the desktop's notification service.
#pragma once

#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "platform/notifications/notification_poster.h"
#include "platform/notifications/notifications.h"

#include <memory>
#include <vector>

namespace platform
{
class NotificationPermissionView;

/// Nothing is installed on the player's system, so reminders are only posted while the game runs.
class DesktopNotifications final : public Notifications, public Tracked
{
public:
    struct Options
    {
        std::string dataFolder;
        /// What --notification handed over at launch.
        std::optional<std::string> launchData;
        /// Without one, due reminders only go into the journal.
        std::unique_ptr<NotificationPoster> poster;
    };

    /// Needs the engine: it watches the clock once a frame.
    explicit DesktopNotifications(Options options);

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Send(const LocalNotification& notification) override;
    void CancelAll() override;

    NotificationPermission Permission() const override { return m_permission; }
    void RequestPermission() override;

    std::optional<std::string> OpenedFrom() const override { return m_launchData; }

    /// What is still to come, in the order it was sent.
    const std::vector<LocalNotification>& Scheduled() const { return m_scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return m_channels; }

    /// Posts or drops what has come due by now. The frames call it; a test may too.
    void PostDue();

private:
    Routine Watch();
    void Deliver(const LocalNotification& notification);
    void Activate(const std::string& data);
    void Answer(bool allowed);
    const NotificationChannel* FindChannel(const std::string& id) const;
    void Load();
    void Save() const;

    std::string m_file;
    std::optional<std::string> m_launchData;
    std::unique_ptr<NotificationPoster> m_poster;
    NotificationPermission m_permission = NotificationPermission::NotRequested;
    std::vector<NotificationChannel> m_channels;
    std::vector<LocalNotification> m_scheduled;

    // While the player is being asked.
    Handle<NotificationPermissionView> m_view;
    std::optional<Time::Hold> m_hold;
};
} // namespace platform
