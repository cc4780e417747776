/*
 * Keeps channels, scheduled reminders and the player's answer in one JSON file and hands due
 * reminders to the poster from a routine that runs once a frame. The constructor loads the file
 * before it starts that routine, and each later change to the lists or the answer is written back
 * by Save. A due reminder goes from PostDue to Deliver, which posts or drops it; a click on it
 * comes back through Poll to Activate, which raises the opened event. The permission question
 * takes its own path: RequestPermission opens the view and holds the time, and Answer undoes both.
 */
#include "platform/notifications/desktop_notifications.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/journal.h"
#include "platform/notifications/notification_permission_view.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace platform
{
namespace
{
using Json = nlohmann::json;

constexpr auto FILE_NAME = "notifications.json";
/// A clock that the player sets back or forward is noticed within this many seconds.
constexpr double CHECK_INTERVAL = 1;

// Pending has no name here, because Save stores it as NotRequested: a game that ends with the
// question still open may ask it again at the next start.
constexpr std::pair<NotificationPermission, const char*> PERMISSION_NAMES[]{
    {NotificationPermission::NotRequested, "not_requested"},
    {NotificationPermission::Allowed, "allowed"},
    {NotificationPermission::Denied, "denied"},
    {NotificationPermission::Blocked, "blocked"},
};

const char* NameOf(NotificationPermission permission)
{
    for (const auto& [value, name] : PERMISSION_NAMES)
        if (value == permission)
            return name;
    return "not_requested";
}

// An unknown name reads as NotRequested, so a strange answer costs only the answer and not the
// rest of the file.
NotificationPermission PermissionNamed(const std::string& name)
{
    for (const auto& [value, known] : PERMISSION_NAMES)
        if (name == known)
            return value;
    return NotificationPermission::NotRequested;
}

Json ToJson(const NotificationChannel& channel)
{
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", static_cast<int>(channel.importance)}};
}

NotificationChannel ChannelFrom(const Json& json)
{
    // A number outside the enum moves to the nearest end: 9 becomes 4 (High) and -1 becomes 0
    // (None). A missing key or a wrong type throws instead.
    const int importance = std::clamp(json.at("importance").get<int>(), 0, 4);
    return {json.at("id"), json.at("name"), json.at("description"), static_cast<NotificationImportance>(importance)};
}

Json ToJson(const LocalNotification& notification)
{
    Json json{{"channel", notification.channelId},
              {"title", notification.title},
              {"text", notification.text},
              {"small_icon", notification.smallIcon},
              {"large_icon", notification.largeIcon},
              {"fire_time", notification.fireTime.ToText()},
              {"data", notification.intentData},
              {"show_timestamp", notification.showTimestamp},
              {"show_in_foreground", notification.showInForeground}};
    // The key is written only for a repeating reminder; NotificationFrom takes its absence to mean
    // that the reminder fires once.
    if (notification.repeatSeconds)
        json["repeat_seconds"] = *notification.repeatSeconds;
    return json;
}

LocalNotification NotificationFrom(const Json& json)
{
    // A missing key, or a time that Parse refuses, throws through to Load, so a single bad entry
    // discards all that the file holds.
    LocalNotification notification{.channelId = json.at("channel"),
                                   .title = json.at("title"),
                                   .text = json.at("text"),
                                   .smallIcon = json.at("small_icon"),
                                   .largeIcon = json.at("large_icon"),
                                   .fireTime = LocalDateTime::Parse(json.at("fire_time")),
                                   .intentData = json.at("data"),
                                   .showTimestamp = json.at("show_timestamp"),
                                   .showInForeground = json.at("show_in_foreground")};
    // A repeat of less than a minute would post on every check.
    if (json.contains("repeat_seconds"))
        notification.repeatSeconds = std::max(60L, json["repeat_seconds"].get<long>());
    return notification;
}
} // namespace

DesktopNotifications::DesktopNotifications(Options options)
    : m_file(options.dataFolder + "/" + FILE_NAME), m_launchData(std::move(options.launchData)),
      m_poster(std::move(options.poster))
{
    // Must come before the routine starts: a reminder that fell due while the game was closed is
    // in this list, and the routine's checks deal with it.
    Load();
    if (m_launchData)
    {
        // The click that launched the game raises no opened event; the game finds its data through
        // OpenedFrom.
        Journal::Record("notification", "open", *m_launchData);
        Application::BringToFront();
    }
    StartRoutine(*this, Watch());
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel)
{
    Journal::Record("notification", "channel", channel.id);
    // A known id is overwritten in place, so registering a channel at every start neither adds a
    // second entry nor changes the order.
    const auto known = std::ranges::find(m_channels, channel.id, &NotificationChannel::id);
    if (known == m_channels.end())
        m_channels.push_back(channel);
    else
        *known = channel;
    Save();
}

void DesktopNotifications::DeleteChannel(const std::string& id)
{
    Journal::Record("notification", "delete_channel", id);
    // Reminders already scheduled on the channel stay in the list. Deliver drops them when they
    // come due, unless the id has been registered again by then.
    std::erase_if(m_channels, [&](const NotificationChannel& channel) { return channel.id == id; });
    Save();
}

void DesktopNotifications::Send(const LocalNotification& notification)
{
    Journal::Record("notification", "schedule", notification.intentData);
    // Nothing is compared with what is already scheduled, so the same reminder sent twice comes
    // due twice. One whose time has passed is taken up by the next check.
    m_scheduled.push_back(notification);
    Save();
}

void DesktopNotifications::CancelAll()
{
    Journal::Record("notification", "cancel_all");
    m_scheduled.clear();
    if (m_poster)
        m_poster->WithdrawAll();
    Save();
}

void DesktopNotifications::RequestPermission()
{
    // Pending ends the call here too, so a second request while the question is open can't
    // subscribe twice or take a second hold.
    if (m_permission != NotificationPermission::NotRequested)
        return;
    // Without a view the permission stays NotRequested, so a later call can try again once the
    // game has one.
    m_view = Scenes::KeptRoot().FindFirst<NotificationPermissionView>();
    if (!m_view)
    {
        Log::Warning("Notifications: there is no screen to ask for permission on");
        return;
    }

    Journal::Record("notification", "permission");
    m_permission = NotificationPermission::Pending;
    // The player reads the question with the level's clock stopped.
    m_hold.emplace();
    // The answer and the back key are both wired up before the view opens, so there is a listener
    // from the first moment it can be answered.
    m_view->answered.Subscribe(*this, &DesktopNotifications::Answer);
    Input::CaptureBack(*this, [this] { Answer(false); });
    m_view->Open();
}

void DesktopNotifications::Answer(bool allowed)
{
    Journal::Record("notification", allowed ? "allowed" : "denied");
    m_permission = allowed ? NotificationPermission::Allowed : NotificationPermission::Denied;
    Save();
    // The handle is emptied before the view is told to close. If it no longer yields a view, only
    // the unsubscribing and closing are skipped; the back key and the time hold are still given up
    // below.
    if (NotificationPermissionView* view = std::exchange(m_view, nullptr).Get())
    {
        view->answered.Unsubscribe(*this);
        view->Close();
    }
    Input::ReleaseBack(*this);
    m_hold.reset();
}

Routine DesktopNotifications::Watch()
{
    double nextCheck = 0;
    while (true)
    {
        // Polled every frame rather than once per interval, so that a click on a notification is
        // answered without delay.
        if (m_poster)
            m_poster->Poll();
        // The interval runs on the engine's time, not the wall clock, so setting the device's
        // clock back doesn't put off the next check. After a check at 10.0 the next is due at
        // 11.0; if a stall delays it to 14.3, there is one check then and the following one at
        // 15.3.
        if (const double now = Time::UnscaledNow(); now >= nextCheck)
        {
            nextCheck = now + CHECK_INTERVAL;
            PostDue();
        }
        co_await NextFrame();
    }
}

void DesktopNotifications::PostDue()
{
    const double now = WallClock::Now();
    bool changed = false;
    // The list is in sending order, not by time, so all of it is walked. Nothing called from this
    // loop may add to or clear m_scheduled, because that would invalidate the iterator and the
    // reference that Deliver holds.
    for (auto next = m_scheduled.begin(); next != m_scheduled.end();)
    {
        const double fireTime = next->fireTime.ToUnix();
        if (fireTime > now)
        {
            ++next;
            continue;
        }

        // A dropped reminder counts as dealt with as well: it leaves the schedule or moves on to
        // its next repeat just like a posted one.
        changed = true;
        Deliver(*next);
        if (!next->repeatSeconds)
        {
            next = m_scheduled.erase(next);
            continue;
        }
        // Missed repeats are not made up for: the next one is the first still to come.
        const double interval = static_cast<double>(*next->repeatSeconds);
        // The added 1 puts the new time strictly after now. With a fire time of 1000, an interval
        // of 60 and now at 1130, floor(130 / 60) + 1 is 3 and the next time is 1180. Exactly on
        // time, at 1000, it is 1 and gives 1060.
        const double skipped = std::floor((now - fireTime) / interval) + 1;
        next->fireTime = LocalDateTime::FromUnix(fireTime + skipped * interval);
        ++next;
    }
    // One write covers the whole pass, and a check that finds nothing due leaves the disk alone.
    if (changed)
        Save();
}

void DesktopNotifications::Deliver(const LocalNotification& notification)
{
    const NotificationChannel* channel = FindChannel(notification.channelId);
    // The channel is tested for null before its importance is read, since it may have been deleted
    // after the reminder was sent.
    const bool isShown = m_permission == NotificationPermission::Allowed && channel &&
                         channel->importance != NotificationImportance::None &&
                         (notification.showInForeground || Application::IsPaused());
    // Records the decision, not the outcome: "post" is written even when there is no poster, and
    // whatever Post returns.
    Journal::Record("notification", isShown ? "post" : "drop", notification.intentData);
    if (!isShown || !m_poster)
        return;

    // The click may come long after this call. The handle lets the callback notice that this
    // object is gone, and the data is copied because PostDue may erase the reminder as soon as
    // Deliver returns.
    const Handle<DesktopNotifications> self(*this);
    m_poster->Post(notification.title, notification.text, [self, data = notification.intentData] {
        if (self)
            self->Activate(data);
    });
}

void DesktopNotifications::Activate(const std::string& data)
{
    Journal::Record("notification", "open", data);
    Application::BringToFront();
    opened.Raise(data);
}

const NotificationChannel* DesktopNotifications::FindChannel(const std::string& id) const
{
    // The pointer leads into m_channels and holds only until that list next changes.
    const auto found = std::ranges::find(m_channels, id, &NotificationChannel::id);
    return found == m_channels.end() ? nullptr : &*found;
}

void DesktopNotifications::Load()
{
    std::ifstream file(m_file);
    if (!file)
        return;
    try
    {
        const Json json = Json::parse(file);
        m_permission = PermissionNamed(json.value("permission", ""));
        for (const Json& channel : json.at("channels"))
            m_channels.push_back(ChannelFrom(channel));
        for (const Json& notification : json.at("scheduled"))
            m_scheduled.push_back(NotificationFrom(notification));
    }
    catch (const std::exception& fault)
    {
        // The player loses a few reminders and their answer, and is asked again.
        Log::Warning("Notifications: {} is damaged and starts afresh ({})", m_file, fault.what());
        // The fault may strike after some entries were read, so all three are reset rather than
        // left half filled. The damaged file stays on disk until the next Save replaces it.
        m_permission = NotificationPermission::NotRequested;
        m_channels.clear();
        m_scheduled.clear();
    }
}

void DesktopNotifications::Save() const
{
    Json json{
        {"permission",
         NameOf(m_permission == NotificationPermission::Pending ? NotificationPermission::NotRequested : m_permission)},
        {"channels", Json::array()},
        {"scheduled", Json::array()}};
    for (const NotificationChannel& channel : m_channels)
        json["channels"].push_back(ToJson(channel));
    for (const LocalNotification& notification : m_scheduled)
        json["scheduled"].push_back(ToJson(notification));

    // Written aside and then moved, so that a crash leaves the old file or the new one.
    const std::string temporary = m_file + ".new";
    {
        // The stream lives in its own block so that it is closed before the file is moved.
        std::ofstream file(temporary, std::ios::trunc);
        file << json.dump(1);
        // Flushing here brings a failed write, such as on a full disk, to light while the old file
        // is still in place.
        if (!file.flush())
        {
            Log::Warning("Notifications: can't write {}", temporary);
            return;
        }
    }
    // With an error code the rename reports failure instead of throwing; the lists in memory stay
    // in force and the next Save tries again.
    std::error_code fault;
    std::filesystem::rename(temporary, m_file, fault);
    if (fault)
        Log::Warning("Notifications: can't write {} ({})", m_file, fault.message());
}
} // namespace platform
