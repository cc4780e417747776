// Brings players back with reminders at 13:00: four tournament days a week, one weekly and one daily, in the player's
// language and only while their notification setting is on. It asks for the permission when level 3 starts, once the
// level has introduced what is new in it.
#pragma once

#include "core/singleton_behaviour.h"
#include "services/notifications/notification_manager.h"

#include <optional>
#include <vector>

namespace Quorrin::Manager
{
class MyNotificationManager final : public SingletonBehaviour<MyNotificationManager>
{
public:
    struct NotificationChannel
    {
        static constexpr auto Daily = "Daily";
        static constexpr auto Weekly = "Weekly";
        static constexpr auto Tournament = "Tournament";
    };

    /// Read from the setting once a run; setting it stores the setting and schedules or cancels everything.
    static bool IsNotificationsAllowed();
    static void SetNotificationsAllowed(bool allowed);
    static void SetNotificationStatus(bool allowed) { SetNotificationsAllowed(allowed); }
    static void ReverseNotificationStatus() { SetNotificationsAllowed(!IsNotificationsAllowed()); }
    static void OnNotificationStatusUpdated();
    /// Forgets the setting read and the reminders scheduled so far, as a new run starts without them.
    static void ForgetThisRun();

    void OnLevelStarted(int level);
    void RequestPermissionAndScheduleNotifications();

    /// A reminder in five minutes, for trying the service out.
    void SetTestNotification();
    /// Logs the reminders' texts in the current language.
    void DebugTest();

    /// The pool of the weekly and daily reminders.
    std::vector<std::string> notifTitles{"notif_title_0", "notif_title_1", "notif_title_2", "notif_title_3",
                                         "notif_title_4"};
    std::vector<std::string> notifMessages{"notif_message_0", "notif_message_1", "notif_message_2", "notif_message_3",
                                           "notif_message_4"};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Asks for the permission once the level's introductions are done.
    Routine AskOnceTheLevelIsIntroduced();
    void ReportOpening(const std::string& data);
    void ScheduleLaunchNotifications();
    void ScheduleOnWeekday(const char* channel, int weekday, const std::string& titleKey,
                           const std::string& messageKey);
    const std::string& RandomTitle();
    const std::string& RandomMessage();

    static std::string ConvertToDesiredDataFormat(int weekday);

    static inline std::optional<bool> _isNotificationsAllowed;
    /// What this run's launch schedule sent, so that another start replaces it instead of adding to it.
    static inline std::vector<Zelmorworks::ZelmorLibs::Notifications::NotificationManager::Notification> launchSchedule;
};
} // namespace Quorrin::Manager
