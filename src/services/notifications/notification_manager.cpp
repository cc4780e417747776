/*
 * Hands reminders to the platform's notification service and records each one in a static list
 * shared by the whole run. Scheduling appends to the list and sends at once, while the full resend
 * first empties the service and then walks the list. Cancelling alone touches only the service, so
 * the records stay for a later resend. The permission request runs as a routine over several
 * frames and, if the player agrees, ends in the caller's callback or in a full resend.
 */
#include "services/notifications/notification_manager.h"

#include "core/sequences/sequence_scheduler.h"
#include "engine/time/time.h"
#include "platform/notifications/notifications.h"
#include "platform/services.h"

#include <algorithm>

namespace Zelmorworks::ZelmorLibs::Notifications
{
namespace
{
platform::Notifications& Service()
{
    return platform::Use<platform::Notifications>();
}

// The interval is an argument of its own, not read from the notification, because the first send
// passes none and the resend passes the recorded one.
platform::LocalNotification ToPlatform(const NotificationManager::Notification& notification,
                                       std::optional<long> repeatInterval)
{
    return {.channelId = notification.ChannelId,
            .title = notification.Title,
            .text = notification.Text,
            .smallIcon = notification.SmallIcon,
            .largeIcon = notification.LargeIcon,
            .fireTime = notification.FireTime,
            .repeatSeconds = repeatInterval,
            .intentData = notification.Data,
            .showTimestamp = true,
            .showInForeground = false};
}
} // namespace

void NotificationManager::RegisterChannel(const std::string& channel)
{
    // The one string fills all three text fields of the channel.
    Service().RegisterChannel({channel, channel, channel, platform::NotificationImportance::High});
}

void NotificationManager::ScheduleNotification(const std::string& channel, const std::string& title,
                                               const std::string& text, const platform::LocalDateTime& fireTime,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               std::optional<long> repeatInterval, const std::string& data)
{
    const Notification notification{channel, title, text, smallIcon, largeIcon, fireTime, repeatInterval, data};
    // Nothing filters duplicates: a reminder scheduled twice is recorded twice and sent twice by
    // each resend.
    Notifications.push_back(notification);
    RegisterChannel(channel);
    Service().Send(ToPlatform(notification, std::nullopt));
}

void NotificationManager::ScheduleAllNotifications()
{
    // The records include reminders that were already sent, so those still waiting must go first
    // or they would be sent on top of themselves.
    CancelAllNotifications();
    std::vector<std::string> channels;
    // Collects each channel once, in order of first use: Weekly, Daily, Weekly gives Weekly,
    // Daily.
    for (const Notification& notification : Notifications)
        if (std::ranges::find(channels, notification.ChannelId) == channels.end())
            channels.push_back(notification.ChannelId);
    for (const std::string& channel : channels)
        RegisterChannel(channel);
    for (const Notification& notification : Notifications)
        Service().Send(ToPlatform(notification, notification.RepeatInterval));
}

void NotificationManager::CancelAllNotifications()
{
    Service().CancelAll();
}

bool NotificationManager::CheckIfUserCameFromNotification(std::string& intentData)
{
    const std::optional<std::string> opened = Service().OpenedFrom();
    // The data is written only if a notification opened the app; otherwise the caller's string
    // keeps its content. Empty data still counts as an opening.
    if (opened)
        intentData = *opened;
    return opened.has_value();
}

platform::LocalDateTime NotificationManager::GetNextWeekday(int weekday)
{
    const platform::LocalDateTime today = platform::LocalDateTime::FromUnix(WallClock::Now()).Date();
    // Adding 7 keeps the dividend from going negative for weekdays 0 to 6. On a Friday (5), asking
    // for Tuesday (2) gives (2 - 5 + 7) % 7 = 4 days ahead; asking for Friday gives 0, so a time
    // added to the result may already have passed today.
    return today.AddDays((weekday - today.Weekday() + 7) % 7);
}

void NotificationManager::RequestPermission(std::function<void()> granted)
{
    Zelmorworks::Utilities::SequenceSchedulerExtensions::StartSequence(PermissionSequence(std::move(granted)));
}

// The callback is taken by value so that the routine owns it while it waits across frames.
Routine NotificationManager::PermissionSequence(std::function<void()> granted)
{
    platform::Notifications& service = Service();
    // Only the first request of the app's life asks; after that the answer stands.
    if (service.Permission() != platform::NotificationPermission::NotRequested)
        co_return;

    service.RequestPermission();
    // Looks again once a frame until the player has answered; an answer that is there at once
    // skips the wait.
    while (service.Permission() == platform::NotificationPermission::Pending)
        co_await NextFrame();
    if (service.Permission() != platform::NotificationPermission::Allowed)
        co_return;
    if (granted)
        granted();
    else
        ScheduleAllNotifications();
}

void NotificationManager::ClearNotification(const std::string& channelId)
{
    Service().DeleteChannel(channelId);
}
} // namespace Zelmorworks::ZelmorLibs::Notifications
