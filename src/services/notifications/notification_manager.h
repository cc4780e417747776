// The game's door to the device's local notifications: it records what it schedules, so that all of it can be sent
// again after the player switches reminders back on.
#pragma once

#include "engine/time/routine.h"
#include "platform/notifications/local_date_time.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelmorworks::ZelmorLibs::Notifications
{
class NotificationManager
{
public:
    struct Notification
    {
        std::string ChannelId;
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        platform::LocalDateTime FireTime;
        std::optional<long> RepeatInterval;
        std::string Data;

        bool operator==(const Notification&) const = default;
    };

    /// Everything scheduled in this run, in order.
    static inline std::vector<Notification> Notifications;

    /// The repeat interval is only recorded: this first send shows the notification once.
    static void ScheduleNotification(const std::string& channel, const std::string& title, const std::string& text,
                                     const platform::LocalDateTime& fireTime, const std::string& smallIcon = {},
                                     const std::string& largeIcon = {}, std::optional<long> repeatInterval = {},
                                     const std::string& data = {});
    /// Cancels all, then sends every recorded notification again, now with its repeat interval.
    static void ScheduleAllNotifications();
    static void CancelAllNotifications();

    static bool CheckIfUserCameFromNotification(std::string& intentData);
    /// Midnight of that weekday (Sunday 0), today included.
    static platform::LocalDateTime GetNextWeekday(int weekday);

    /// Asks the player once in the app's life. `granted` runs if they allow it; without one, all is sent again.
    static void RequestPermission(std::function<void()> granted = {});
    static void ClearNotification(const std::string& channelId);

private:
    static void RegisterChannel(const std::string& channel);
    static Routine PermissionSequence(std::function<void()> granted);
};
} // namespace Zelmorworks::ZelmorLibs::Notifications
