// The device's local notifications: reminders that it shows at a set time, whether or not the game is in front.
#pragma once

#include "engine/scene/event.h"
#include "platform/notifications/local_date_time.h"

#include <optional>
#include <string>

namespace platform
{
/// The scale that the device sorts channels by; a channel of None shows nothing.
enum class NotificationImportance
{
    None = 0,
    Min = 1,
    Low = 2,
    Default = 3,
    High = 4,
};

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification
{
    std::string channelId;
    std::string title;
    std::string text;
    /// Icon names; empty for the app's own.
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireTime;
    /// Shown again after each such span of seconds.
    std::optional<long> repeatSeconds;
    /// Handed back to the game when the player opens the app from it.
    std::string intentData;
    bool showTimestamp = true;
    /// Otherwise one that comes due while the game is in front is dropped.
    bool showInForeground = false;
};

enum class NotificationPermission
{
    NotRequested,
    /// A request is waiting for the player's answer.
    Pending,
    Allowed,
    Denied,
    /// The player has switched them off outside the game.
    Blocked,
};

/// Main thread only.
class Notifications
{
public:
    virtual ~Notifications() = default;

    /// Registering a channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Its notifications no longer show.
    virtual void DeleteChannel(const std::string& id) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    /// Those scheduled and those on show.
    virtual void CancelAll() = 0;

    virtual NotificationPermission Permission() const = 0;
    /// Asks the player, when nobody has yet. Permission() is Pending until they answer.
    virtual void RequestPermission() = 0;

    /// The intent data of the notification that the player opened the app with, if they did.
    virtual std::optional<std::string> OpenedFrom() const = 0;
    /// Raised with the intent data when the player opens one while the game runs.
    Event<std::string> opened;
};
} // namespace platform
