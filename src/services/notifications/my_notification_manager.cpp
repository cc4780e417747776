/*
 * Plans the launch reminders, applies the player's on/off setting to them and reports when the
 * game was opened from one. OnCreate applies the setting to what NotificationManager already
 * holds, OnStart then adds the launch reminders if allowed, and the start of level 3 leads to the
 * permission question. NotificationManager::Notifications is the shared list; launchSchedule
 * remembers which of its entries were planned at launch, so they can be replaced while the others
 * stay. The setting and launchSchedule are static and outlast a single component.
 */
#include "services/notifications/my_notification_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "localisation/localization_manager.h"
#include "platform/notifications/notifications.h"
#include "platform/services.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/firebase_controller.h"

namespace Quorrin::Manager
{
using namespace Zelmor::Glinterra;

namespace
{
using Zelmorworks::ZelmorLibs::Notifications::NotificationManager;

// Weekdays count from Sunday as 0, the form in which they go to GetNextWeekday;
// ConvertToDesiredDataFormat changes it only for the reminder's data.
constexpr int SUNDAY = 0;
constexpr int MONDAY = 1;
constexpr int WEDNESDAY = 3;
constexpr int FRIDAY = 5;
constexpr int SATURDAY = 6;
constexpr int FIRE_HOUR = 13;
constexpr int PERMISSION_LEVEL = 3;
constexpr int TEST_DELAY_SECONDS = 5 * 60;

platform::LocalDateTime AtFireHour(platform::LocalDateTime day)
{
    // Only the hour changes; minutes and seconds stay as they came, so 13:00 sharp needs a day
    // that starts at midnight.
    day.hour = FIRE_HOUR;
    return day;
}

std::string Translated(const std::string& key)
{
    return LocalizationManager::GetTranslation(key);
}
} // namespace

bool MyNotificationManager::IsNotificationsAllowed()
{
    // Read from the saved data once and then kept, so a later change must go through
    // SetNotificationsAllowed to be seen.
    if (!_isNotificationsAllowed)
        _isNotificationsAllowed = Data::IsNotifOn();
    return *_isNotificationsAllowed;
}

void MyNotificationManager::ForgetThisRun()
{
    // Clears memory only: the saved setting stays and is read again when next needed.
    _isNotificationsAllowed.reset();
    launchSchedule.clear();
    NotificationManager::Notifications.clear();
}

void MyNotificationManager::SetNotificationsAllowed(bool allowed)
{
    if (allowed == IsNotificationsAllowed())
        return;
    // Must precede the update below, which reads the setting back to choose between scheduling and
    // cancelling. An unchanged setting has already returned without saving.
    _isNotificationsAllowed = allowed;
    Data::Save("NOTIF", allowed ? 1 : 0);
    OnNotificationStatusUpdated();
}

void MyNotificationManager::OnNotificationStatusUpdated()
{
    const bool allowed = IsNotificationsAllowed();
    if (allowed)
        NotificationManager::ScheduleAllNotifications();
    else
        NotificationManager::CancelAllNotifications();
    Log::Info("Notification status updated!: {}", allowed ? "True" : "False");
}

void MyNotificationManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (IsDoomed())
        return;
    Owner().KeepAcrossScenes();
    OnNotificationStatusUpdated();
}

void MyNotificationManager::OnStart()
{
    if (IsDoomed())
        return;

    if (std::string data; NotificationManager::CheckIfUserCameFromNotification(data))
        ReportOpening(data);
    // A reminder clicked while the game runs in the background counts as an opening too.
    platform::Use<platform::Notifications>().opened.Subscribe(*this, &MyNotificationManager::ReportOpening);

    if (IsNotificationsAllowed())
        ScheduleLaunchNotifications();
    Zelmor_GameManager::LevelStartedStaticEvent.Subscribe(*this, &MyNotificationManager::OnLevelStarted);
}

void MyNotificationManager::OnDestroy()
{
    Zelmor_GameManager::LevelStartedStaticEvent.Unsubscribe(*this);
    if (auto* service = platform::Find<platform::Notifications>())
        service->opened.Unsubscribe(*this);
}

void MyNotificationManager::ReportOpening(const std::string& data)
{
    // Holds its own copy of the data, as it may run long after this call has returned.
    const auto report = [data] {
        FirebaseAnalyticsController::LogFirebaseParametricEvent("c_notif_and_open", {{"day", data}});
    };
    const Handle<FirebaseController>& remoteConfig = FirebaseController::Instance();
    if (remoteConfig && remoteConfig->Initialized())
        return report();

    // Once only, however often the remote configuration reports.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = FirebaseController::OnInitialized.Subscribe(*this, [report, subscription] {
        // The handler needs its own subscription to cancel it, yet that is known only once
        // Subscribe returns; the shared pointer is filled then and read here.
        FirebaseController::OnInitialized.Unsubscribe(*subscription);
        report();
    });
}

void MyNotificationManager::ScheduleLaunchNotifications()
{
    // Applies when launch reminders were already planned in this run, as by an earlier manager:
    // the old ones are taken out by equality, so they don't pile up.
    if (!launchSchedule.empty())
    {
        std::erase_if(NotificationManager::Notifications, [](const NotificationManager::Notification& notification) {
            return std::ranges::find(launchSchedule, notification) != launchSchedule.end();
        });
        launchSchedule.clear();
        NotificationManager::ScheduleAllNotifications();
    }
    // Marks where this call's entries begin, relying on ScheduleNotification to append. If 2
    // reminders are there and each of the 6 calls adds one, entries 2 to 7 are copied to
    // launchSchedule below.
    const std::size_t first = NotificationManager::Notifications.size();

    ScheduleOnWeekday(NotificationChannel::Tournament, MONDAY, "notif_title_5", "notif_message_5");
    ScheduleOnWeekday(NotificationChannel::Tournament, WEDNESDAY, "notif_title_6", "notif_message_6");
    ScheduleOnWeekday(NotificationChannel::Tournament, FRIDAY, "notif_title_7", "notif_message_7");
    ScheduleOnWeekday(NotificationChannel::Tournament, SUNDAY, "notif_title_8", "notif_message_8");
    // Title and message are picked independently, so any title must make sense with any message.
    const std::string& weeklyTitle = RandomTitle();
    const std::string& weeklyMessage = RandomMessage();
    ScheduleOnWeekday(NotificationChannel::Weekly, SATURDAY, weeklyTitle, weeklyMessage);

    // Going to the next calendar day means 13:00 can't have passed yet: a launch at 23:00 plans
    // for 14 hours later.
    const platform::LocalDateTime tomorrow = platform::LocalDateTime::FromUnix(WallClock::Now()).Date().AddDays(1);
    const std::string& title = RandomTitle();
    const std::string& message = RandomMessage();
    NotificationManager::ScheduleNotification(NotificationChannel::Daily, Translated(title), Translated(message),
                                              AtFireHour(tomorrow), {}, {}, std::nullopt, "next_day");

    launchSchedule.assign(NotificationManager::Notifications.begin() + static_cast<std::ptrdiff_t>(first),
                          NotificationManager::Notifications.end());
}

void MyNotificationManager::ScheduleOnWeekday(const char* channel, int weekday, const std::string& titleKey,
                                              const std::string& messageKey)
{
    NotificationManager::ScheduleNotification(channel, Translated(titleKey), Translated(messageKey),
                                              AtFireHour(NotificationManager::GetNextWeekday(weekday)), {}, {},
                                              std::nullopt, ConvertToDesiredDataFormat(weekday));
}

const std::string& MyNotificationManager::RandomTitle()
{
    return Random::Shared().Pick(notifTitles);
}

const std::string& MyNotificationManager::RandomMessage()
{
    return Random::Shared().Pick(notifMessages);
}

std::string MyNotificationManager::ConvertToDesiredDataFormat(int weekday)
{
    // Sunday becomes 7 and the rest stay, so Monday to Sunday read 1 to 7.
    return std::to_string(weekday == SUNDAY ? 7 : weekday);
}

void MyNotificationManager::OnLevelStarted(int level)
{
    if (level == PERMISSION_LEVEL)
        StartRoutine(AskOnceTheLevelIsIntroduced());
}

// The system's question would stand over the booster that an introduction asks the player to tap.
Routine MyNotificationManager::AskOnceTheLevelIsIntroduced()
{
    // The boosters introduce themselves as the scene starts, which may be after the level has.
    co_await NextFrame();
    // Instance is asked anew each frame, since the booster may vanish during the wait; with no
    // booster the question comes after one frame.
    while (Zelmor_Booster::Instance() && Zelmor_Booster::Instance()->IsIntroducing())
        co_await NextFrame();
    RequestPermissionAndScheduleNotifications();
}

void MyNotificationManager::RequestPermissionAndScheduleNotifications()
{
    NotificationManager::RequestPermission([] {
        FirebaseAnalyticsController::LogSimpleFirebaseEvent("c_notif_allow_and");
        // The system's permission and the game's own setting are separate: a player who grants the
        // first but has the second off gets nothing scheduled here.
        if (IsNotificationsAllowed())
            NotificationManager::ScheduleAllNotifications();
    });
}

void MyNotificationManager::SetTestNotification()
{
    // Fires 300 seconds from now. The entry isn't put into launchSchedule here, unlike those
    // planned at launch.
    const double fireAt = WallClock::Now() + TEST_DELAY_SECONDS;
    const platform::LocalDateTime fireTime = platform::LocalDateTime::FromUnix(fireAt);
    Log::Warning("Setting a notification for {}", fireTime.ToText());
    const std::string& title = RandomTitle();
    const std::string& message = RandomMessage();
    NotificationManager::ScheduleNotification(NotificationChannel::Daily, Translated(title), Translated(message),
                                              fireTime, {}, {}, std::nullopt, "test");
}

void MyNotificationManager::DebugTest()
{
    // Logs the four fixed weekday titles and messages, then one random pair, to show their
    // translations; it schedules nothing.
    for (int i = 5; i <= 8; ++i)
        Log::Info("{}", Translated("notif_title_" + std::to_string(i)));
    for (int i = 5; i <= 8; ++i)
        Log::Info("{}", Translated("notif_message_" + std::to_string(i)));
    const std::string& title = RandomTitle();
    const std::string& message = RandomMessage();
    Log::Info("{}", Translated(title));
    Log::Info("{}", Translated(message));
}
} // namespace Quorrin::Manager
