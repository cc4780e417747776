#include "services/notifications/my_notification_manager.h"

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/time/time.h"
#include "game/controller/game_manager.h"
#include "localisation/localization_manager.h"
#include "platform/analytics/firebase_analytics.h"
#include "platform/journal.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/notifications/notification_permission_view.h"
#include "platform/services.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/firebase_controller.h"
#include "support/engine_test.h"
#include "support/environment_variable.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace
{
using namespace Zelmor::Glinterra;
using platform::DesktopNotifications;
using platform::LocalDateTime;
using platform::NotificationPermission;
using Quorrin::Manager::MyNotificationManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Zelmorworks::ZelmorLibs::Notifications::NotificationManager;

// Writes an event as one line, such as "c_notif_and_open day=6", so that tests can compare plain
// strings. A parameter that isn't a string would make std::get throw.
struct RecordedFirebase final : platform::FirebaseAnalytics
{
    Async<bool> CheckDependencies() override { return Resolved(true); }
    void LogEvent(const std::string& name, const platform::EventParameters& parameters) override
    {
        std::string line = name;
        for (const auto& [key, value] : parameters)
            line += " " + key + "=" + std::get<std::string>(value);
        events.push_back(line);
    }
    std::vector<std::string> events;
};

// Keeps the titles of all posts but the callback of the latest one alone, so calling onActivated
// acts as a click on the last reminder posted.
struct ScriptedPoster final : platform::NotificationPoster
{
    bool Post(const std::string& title, const std::string&, std::function<void()> activated) override
    {
        posted.push_back(title);
        onActivated = std::move(activated);
        return true;
    }
    void WithdrawAll() override {}
    void Poll() override {}

    std::vector<std::string> posted;
    std::function<void()> onActivated;
};

// Shows nothing and just remembers whether it is open. The test gives the player's answer by
// raising answered.
struct ScriptedPermissionView final : platform::NotificationPermissionView
{
    void Open() override { isOpen = true; }
    void Close() override { isOpen = false; }
    bool isOpen = false;
};

class Notifications : public EngineTest
{
protected:
    // A test that installs another service has to use the reference returned here from then on,
    // and not the fixture's service member.
    DesktopNotifications& InstallService(std::optional<std::string> launchData = {},
                                         std::unique_ptr<platform::NotificationPoster> poster = {})
    {
        return platform::Install<platform::Notifications, DesktopNotifications>(DesktopNotifications::Options{
            .dataFolder = dataFolder.Path(), .launchData = std::move(launchData), .poster = std::move(poster)});
    }

    // Taking the journal also discards the entries of other services. An entry with a name reads
    // like "drop 1", one without like "cancel_all".
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const auto& call : platform::Journal::Take())
            if (call.service == "notification")
                calls.push_back(call.name.empty() ? call.call : call.call + " " + call.name);
        return calls;
    }

    /// Sets the wall clock to that local time and starts the manager.
    void StartAt(const LocalDateTime& now)
    {
        // The wall clock is this start plus the unscaled time run so far, so that time is taken
        // off again. After 5 seconds of running, the start lies 5 seconds before the wanted
        // moment.
        wallClockStart = now.ToUnix() - Time::UnscaledNow();
        manager = Make<MyNotificationManager>();
        RunFrames(1);
    }

    ScriptedPermissionView& AddView()
    {
        return Scenes::KeptRoot().AddChild("PermissionView").Add<ScriptedPermissionView>();
    }

    // The view has to be in the scene before the request, as the answer comes through it.
    void Allow()
    {
        ScriptedPermissionView& view = AddView();
        RunFrames(1);
        service.RequestPermission();
        view.answered.Raise(true);
    }

    // One line for each reminder in the schedule's order, such as "Tournament 1
    // 2026-02-02T13:00:00".
    static std::vector<std::string> Fired(const DesktopNotifications& service)
    {
        std::vector<std::string> fired;
        for (const platform::LocalNotification& notification : service.Scheduled())
            fired.push_back(notification.channelId + " " + notification.intentData + " " +
                            notification.fireTime.ToText());
        return fired;
    }

    // Berlin keeps summer time from the last Sunday of March.
    const EnvironmentVariable timeZone{"TZ", "Europe/Berlin"};
    RecordedFirebase& firebase = platform::Install<platform::FirebaseAnalytics, RecordedFirebase>();
    // Members are initialised in the order of their declaration, so the time zone is set before
    // the service exists.
    DesktopNotifications& service = InstallService();
    Handle<MyNotificationManager> manager;
};

TEST_F(Notifications, SixRemindersAtOneOClockFromEveryWeekday)
{
    // 2026-02-01 is a Sunday.
    const std::vector<std::vector<std::string>> expected{
        {"02", "04", "06", "01", "07", "02"}, {"02", "04", "06", "08", "07", "03"},
        {"09", "04", "06", "08", "07", "04"}, {"09", "04", "06", "08", "07", "05"},
        {"09", "11", "06", "08", "07", "06"}, {"09", "11", "06", "08", "07", "07"},
        {"09", "11", "13", "08", "07", "08"},
    };
    // Each row is the start day, from Sunday the 1st to Saturday the 7th, and each column a
    // reminder. The numbers in the data run from 1 for Monday to 7 for Sunday. A start at 10:00
    // still has 13:00 ahead, so Sunday's reminder falls on the 1st itself in the first row, and on
    // the 8th from Monday on. The daily one is on the day after the start.
    for (int weekday = 0; weekday < 7; ++weekday)
    {
        SCOPED_TRACE(weekday);
        // Each start replaces the schedule of the one before.
        StartAt({2026, 2, 1 + weekday, 10});
        const auto on = [&](int slot) { return "2026-02-" + expected[weekday][slot] + "T13:00:00"; };
        EXPECT_THAT(Fired(service),
                    ElementsAre("Tournament 1 " + on(0), "Tournament 3 " + on(1), "Tournament 5 " + on(2),
                                "Tournament 7 " + on(3), "Weekly 6 " + on(4), "Daily next_day " + on(5)));
        manager->Owner().Destroy();
        RunFrames(1);
    }

    // The schedule outlives the manager that made it, so the last round's reminders can still be
    // read.
    const platform::LocalNotification& monday = service.Scheduled().front();
    EXPECT_EQ(monday.title, LocalizationManager::GetTranslation("notif_title_5"));
    EXPECT_EQ(monday.text, LocalizationManager::GetTranslation("notif_message_5"));
    EXPECT_FALSE(monday.title.empty());
    const std::string weeklyTitle = service.Scheduled()[4].title;
    // The weekly reminder may carry one of five titles, so the test asks whether it is among them
    // and not which one it is.
    bool isFromThePool = false;
    for (int i = 0; i < 5; ++i)
        isFromThePool |= LocalizationManager::GetTranslation("notif_title_" + std::to_string(i)) == weeklyTitle;
    EXPECT_TRUE(isFromThePool);
    // Seven starts leave six entries, so a new start replaces this static list and doesn't add to
    // it.
    EXPECT_EQ(NotificationManager::Notifications.size(), 6);
}

TEST_F(Notifications, RemindersKeepOneOClockAcrossTheChangeToSummerTime)
{
    // Friday 27 March 2026, 10:00 CET; the clocks go forward early on Sunday the 29th.
    StartAt({2026, 3, 27, 10});
    std::vector<double> utcHours;
    // The remainder after whole days of 86400 seconds, divided by 3600, is the hour in UTC. In
    // Berlin 13:00 is 12 in winter time and 11 in summer time.
    for (const platform::LocalNotification& notification : service.Scheduled())
        utcHours.push_back(std::fmod(notification.fireTime.ToUnix(), 86400) / 3600);
    // Monday, Wednesday and Sunday are in summer time, Friday and Saturday still in winter time.
    EXPECT_THAT(utcHours, ElementsAre(11, 11, 12, 11, 12, 12));

    // The Sunday reminder goes out at 11:00 UTC sharp, not an hour late.
    Allow();
    // The game has to be in the background, because a due reminder is dropped and not posted while
    // it is in front.
    engine->Post({.kind = InputEvent::Kind::Pause});
    RunFrames(1);
    const double sunday = LocalDateTime{2026, 3, 29, 13}.ToUnix();
    // One second before Sunday's reminder, the ones for Friday, Saturday and the next day are
    // already past. The second call, one second later, finds Sunday's due as well.
    wallClockStart = sunday - 1 - Time::UnscaledNow();
    platform::Journal::Take();
    service.PostDue();
    wallClockStart += 1;
    service.PostDue();
    std::vector<std::string> posted;
    for (const auto& call : platform::Journal::Take())
        posted.push_back(call.call + " " + call.name);
    EXPECT_THAT(posted, ElementsAre("post 5", "post 6", "post next_day", "post 7"));
}
TEST_F(Notifications, AReminderAlreadyPastGoesUnseenWhileTheGameIsInFront)
{
    Allow();
    // Monday 2 February, 15:00: Monday's reminder was due two hours ago.
    StartAt({2026, 2, 2, 15});
    // A reminder whose hour has passed today stays on today's date and isn't moved on by a week.
    EXPECT_EQ(service.Scheduled().front().fireTime.ToText(), "2026-02-02T13:00:00");
    Calls();
    // The frames give the service time to look for due reminders by itself.
    RunFrames(70);
    EXPECT_THAT(Calls(), ElementsAre("drop 1"));
    // The dropped reminder leaves the schedule and isn't put back for next week.
    EXPECT_EQ(service.Scheduled().size(), 5u);
}

TEST_F(Notifications, OnlyTheFirstStartOfLevelThreeAsksAndOnlyAYesSchedulesAgain)
{
    for (const bool allows : {true, false})
    {
        SCOPED_TRACE(allows);
        // A new folder holds no earlier answer, so both rounds start with the permission open.
        const TemporaryFolder folder;
        auto& fresh = platform::Install<platform::Notifications, DesktopNotifications>(
            DesktopNotifications::Options{.dataFolder = folder.Path()});
        ScriptedPermissionView& view = AddView();
        StartAt({2026, 2, 3, 10});
        Calls();

        // Level two must not ask, which shows that the question belongs to level three and not to
        // the first level started.
        Zelmor_GameManager::LevelStartedStaticEvent.Raise(2);
        RunFrames(1);
        EXPECT_FALSE(view.isOpen);
        Zelmor_GameManager::LevelStartedStaticEvent.Raise(3);
        RunFrames(2);
        ASSERT_TRUE(view.isOpen);
        EXPECT_EQ(fresh.Permission(), NotificationPermission::Pending);
        EXPECT_EQ(Time::Delta(), 0) << "the level's clock runs on while the player is asked";

        view.answered.Raise(allows);
        RunFrames(2);
        EXPECT_FALSE(view.isOpen);
        EXPECT_GT(Time::Delta(), 0);
        if (allows)
        {
            EXPECT_THAT(firebase.events, ElementsAre("c_notif_allow_and"));
            // A yes clears the schedule once and then fills it again with all six reminders.
            const std::vector<std::string> calls = Calls();
            EXPECT_EQ(std::ranges::count(calls, "cancel_all"), 1);
            EXPECT_EQ(
                std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("schedule"); }), 6);
        }
        else
        {
            EXPECT_THAT(firebase.events, IsEmpty());
            // A no leaves the journal with the question and its answer, and the schedule is not
            // touched.
            EXPECT_THAT(Calls(), ElementsAre("permission", "denied"));
        }

        // The answer stands, also in the next run.
        Zelmor_GameManager::LevelStartedStaticEvent.Raise(3);
        RunFrames(2);
        EXPECT_FALSE(view.isOpen);
        EXPECT_THAT(Calls(), IsEmpty());
        // A new service on the same folder stands for the next run, and reads the answer the first
        // one stored.
        const auto& nextRun = platform::Install<platform::Notifications, DesktopNotifications>(
            DesktopNotifications::Options{.dataFolder = folder.Path()});
        EXPECT_EQ(nextRun.Permission(), allows ? NotificationPermission::Allowed : NotificationPermission::Denied);

        // The events and the kept root are shared by both rounds, so the events, the manager and
        // the view are cleared away here.
        firebase.events.clear();
        manager->Owner().Destroy();
        view.Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(Notifications, WithTheSettingOffNothingIsScheduledAndEarlierOnesAreCancelled)
{
    // The setting has to be off before the manager starts, since it schedules on its start.
    preferences.SetInt("NOTIF", 0);
    StartAt({2026, 2, 3, 10});
    EXPECT_THAT(Calls(), ElementsAre("cancel_all"));
    EXPECT_THAT(service.Scheduled(), IsEmpty());
    EXPECT_TRUE(log.Has("Notification status updated!: False"));

    MyNotificationManager::SetNotificationStatus(true);
    EXPECT_EQ(preferences.GetInt("NOTIF"), 1);
    // Switching the setting on stores it and cancels once more, but schedules nothing at that
    // moment.
    EXPECT_THAT(Calls(), ElementsAre("cancel_all"));
}

TEST_F(Notifications, OpeningTheGameFromAReminderIsReportedOnceTheAnalyticsAreUp)
{
    auto poster = std::make_unique<ScriptedPoster>();
    // The service takes ownership of the poster, so this reference is taken before the move and
    // holds as long as that service does.
    ScriptedPoster& desktop = *poster;
    DesktopNotifications& opened = InstallService("6", std::move(poster));
    StartAt({2026, 2, 3, 10});
    // The game was opened from reminder 6, but the event waits until the analytics are
    // initialised.
    EXPECT_THAT(firebase.events, IsEmpty());
    FirebaseController::OnInitialized.Raise();
    // The second signal must not report the same opening again.
    FirebaseController::OnInitialized.Raise();
    EXPECT_THAT(firebase.events, ElementsAre("c_notif_and_open day=6"));

    // Clicked while the game runs behind other windows.
    firebase.events.clear();
    ScriptedPermissionView& view = AddView();
    RunFrames(1);
    opened.RequestPermission();
    view.answered.Raise(true);
    engine->Post({.kind = InputEvent::Kind::Pause});
    RunFrames(1);
    // Started on Tuesday, both Wednesday's reminder and the daily one are due at this moment.
    wallClockStart = LocalDateTime{2026, 2, 4, 13}.ToUnix() - Time::UnscaledNow();
    RunFrames(70);
    // Wednesday's and the daily one.
    ASSERT_THAT(desktop.posted, ElementsAre(LocalizationManager::GetTranslation("notif_title_6"), testing::_));
    Calls();
    // The daily reminder was posted last, so its callback is the one called.
    desktop.onActivated();
    EXPECT_THAT(Calls(), ElementsAre("open next_day"));
    // The click is reported on the next signal, and with its own data in place of the earlier 6.
    FirebaseController::OnInitialized.Raise();
    EXPECT_THAT(firebase.events, ElementsAre("c_notif_and_open day=next_day"));
}
} // namespace
