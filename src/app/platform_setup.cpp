/*
 * Decides which desktop class stands behind each platform interface, and installs it with the
 * folders and settings that it needs. InstallPlatform goes through the services in turn; the
 * helpers handle those whose form depends on the run mode or on the game_server settings.
 * Preferences are installed ahead of everything else, and an exception on the way leaves the later
 * services uninstalled.
 */
#include "app/platform_setup.h"

#include "app/ad_setup.h"
#include "app/app_options.h"
#include "app/settings.h"
#include "engine/base/log.h"
#include "engine/graphics/picture.h"
#include "platform/achievements/desktop_achievements.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/device/desktop_device.h"
#include "platform/game_server/built_in/built_in_game_server.h"
#include "platform/game_server/remote_game_server.h"
#include "platform/http/poco_http.h"
#include "platform/notifications/dbus_notification_poster.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/preferences/sqlite_preferences.h"
#include "platform/remote_config/http_remote_config.h"
#include "platform/services.h"
#include "platform/share/desktop_share_sheet.h"
#include "scenes/system/achievements_screen.h"
#include "scenes/system/share_notice.h"

namespace Zelmor::Glinterra
{
using namespace platform;

namespace
{
void InstallDevice(const AppOptions& options, const Settings& settings)
{
    // A scripted run doesn't depend on the machine's state: the network counts as online without a
    // check, and links are recorded where a player's run would open them.
    const bool scripted = options.mode == RunMode::Scripted;
    Install<Device, DesktopDevice>(DesktopDevice::Options{
        .dataFolder = options.dataFolder,
        .locale = options.locale,
        .storePage = settings.Text("store_page"),
        .network = scripted ? DesktopDevice::Network::Online : DesktopDevice::Network::Detect,
        .links = scripted ? DesktopDevice::Links::Record : DesktopDevice::Links::Open,
    });
}

void InstallGameServer(const AppOptions& options, const Settings& settings)
{
    // The remote form takes no address here; host, port and key reach the client through
    // AddGameServerClient.
    if (HasRemoteGameServer(settings))
        Install<GameServer, RemoteGameServer>();
    else
        Install<GameServer, BuiltInGameServer>(options.dataFolder, settings.Text("game_server.key"));
}

/// The desktop takes a reminder's picture from a file: the game's icon, kept in its own data folder.
std::string WriteNotificationIcon(const std::string& dataFolder)
{
    constexpr int SIZE = 128;
    std::string path = dataFolder + "/notification_icon.png";
    // A picture that can't be drawn or saved costs no more than the icon. The exception stops
    // here, and the empty path goes to the poster in its place.
    try
    {
        Picture("brand/icon").Rasterise(SIZE, SIZE).SavePng(path);
        return path;
    }
    catch (const std::exception& fault)
    {
        Log::Warning("Reminders go without the game's icon ({})", fault.what());
        return {};
    }
}

void InstallNotifications(const AppOptions& options)
{
    // A scripted run keeps off the desktop: its reminders only go into the journal.
    std::unique_ptr<NotificationPoster> poster;
    // In every mode but Player the poster stays null, and no icon file is written either, since
    // that call is part of this branch.
    if (options.mode == RunMode::Player)
        poster = std::make_unique<DbusNotificationPoster>("Glinterra", WriteNotificationIcon(options.dataFolder));
    Install<Notifications, DesktopNotifications>(DesktopNotifications::Options{
        .dataFolder = options.dataFolder, .launchData = options.notificationData, .poster = std::move(poster)});
}
} // namespace

bool HasRemoteGameServer(const Settings& settings)
{
    // Both halves are needed. A host in the packaged settings alone doesn't select the remote
    // server, as the player's file has to name game_server. A file that gives only a port does so
    // only if the packaged host isn't empty, because Text reads the merged values.
    return settings.IsOverridden("game_server") && !settings.Text("game_server.host").empty();
}

void InstallPlatform(const AppOptions& options, const Settings& settings)
{
    Install<Preferences, SqlitePreferences>(options.dataFolder);
    InstallDevice(options, settings);
    Install<Http, PocoHttp>();
    Install<RemoteConfig, HttpRemoteConfig>(settings.Text("remote_config_url"));
    InstallDesktopAnalytics(options.dataFolder);
    InstallAdServices(settings);
    // What Install returns is passed straight on to the screen, so the service has to be installed
    // first. The share sheet follows the same pattern.
    ProvideAchievementsScreen(Install<Achievements, DesktopAchievements>());
    ProvideShareNotice(Install<ShareSheet, DesktopShareSheet>());
    InstallGameServer(options, settings);
    InstallNotifications(options);
}
} // namespace Zelmor::Glinterra
