/*
 * Hangs the long-lived managers below the kept root object and hands them their values from the
 * settings. CreateManagers runs the steps one after another; most add a child object with its
 * component, while the achievement ids and contact links go into tables that belong to no object.
 * The values are read while the managers are being built, so a setting that doesn't exist or has
 * the wrong type throws from here and ends the sequence part way.
 */
#include "app/managers.h"

#include "app/ad_setup.h"
#include "app/platform_setup.h"
#include "app/settings.h"
#include "engine/base/assets.h"
#include "engine/scene/scenes.h"
#include "meta/achievements/achievement_ids.h"
#include "meta/menu/contact_links.h"
#include "meta/menu/game_state_controller.h"
#include "online/server/nakama_controller.h"
#include "online/server/socket_connection_handler.h"
#include "scenes/system/catalogues.h"
#include "scenes/system/notification_permission_form.h"
#include "scenes/system/sound.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "services/notifications/my_notification_manager.h"
#include "services/remote_config/firebase_controller.h"

namespace Zelmor::Glinterra
{
namespace
{
SocialLinks ReadSocialLinks(const Settings& settings)
{
    return {.twitterWebUrl = settings.Text("social.twitter_web_url"),
            .twitterIntent = settings.Text("social.twitter_intent"),
            .instagramId = settings.Text("social.instagram_id"),
            .facebookId = settings.Text("social.facebook_id"),
            .facebookIntent = settings.Text("social.facebook_intent"),
            .tiktokId = settings.Text("social.tiktok_id")};
}

void AddGameServerClient(Object& root, const Settings& settings)
{
    const std::string key = settings.Text("game_server.key");
    // Choice gives the place in the list, so "https" yields 1 and the order of the two words
    // matters. Any other word throws.
    const bool isSecure = settings.Choice("game_server.scheme", {"http", "https"}) == 1;

    Object& object = root.AddChild("GameServerClient");
    auto& controller = object.Add<NakamaController>();
    controller.socketConnectionHandler = object.Add<SocketConnectionHandler>();
    // The same test picks the service in InstallGameServer, so the client and the installed server
    // agree on which kind is in use. The production address is filled in either way.
    controller.isProduction = HasRemoteGameServer(settings);
    controller.productionNakamaSettings = {isSecure ? "https" : "http", settings.Text("game_server.host"),
                                           settings.Integer("game_server.port"), key};
    // Only the key is given; the other members keep their defaults. BuiltInGameServer is installed
    // with this same key.
    controller.testNakamaSettings = {.serverKey = key};
}

void AddCrossPromotion(Object& root, const Settings& settings)
{
    CrossPromoController::Sources sources{.httpsUrl = settings.Text("cross_promo.https_url"),
                                          .httpUrl = settings.Text("cross_promo.http_url"),
                                          .listName = settings.Text("cross_promo.list_name")};
    // Without the flag the asset isn't read at all, and packagedList keeps its default.
    if (settings.Flag("cross_promo.packaged_list"))
        sources.packagedList = Assets::Read("cross_promo.txt");
    root.AddChild("CrossPromo").Add<CrossPromoController>(std::move(sources));
}

void ConfigureAchievements(const Settings& settings)
{
    std::map<std::string, std::string> ids;
    // Each key in KEYS needs an entry under achievement_ids in the packaged settings. If one is
    // missing, Text throws before Configure is reached, so no half-filled table is handed over.
    for (const std::string_view key : AchievementIds::KEYS)
        ids.emplace(key, settings.Text("achievement_ids." + std::string(key)));
    AchievementIds::Configure(std::move(ids));
}

void ConfigureContactLinks(const Settings& settings)
{
    ContactLinks::Configure({.supportAddress = settings.Text("support_address"),
                             .shareLink = settings.Text("share_link"),
                             .facebookApp = settings.Text("social.facebook_app_link"),
                             .facebookWeb = settings.Text("social.facebook_web_link"),
                             .instagramApp = settings.Text("social.instagram_app_link"),
                             .instagramWeb = settings.Text("social.instagram_web_link")});
}
} // namespace

void CreateManagers(const Settings& settings)
{
    // Held until the function returns, so that all the additions below happen within one scope.
    const BuildScope scope;
    Object& root = Scenes::KeptRoot();
    BuildSoundManager(root);
    BuildCatalogues(root);
    root.AddChild("PlayTime").Add<GameStateController>();
    root.AddChild("RemoteConfig").Add<FirebaseController>(ReadSocialLinks(settings));
    CreateAnalytics(root, settings);
    CreateConsentAndAds(root, settings);
    AddGameServerClient(root, settings);
    root.AddChild("Notifications").Add<Quorrin::Manager::MyNotificationManager>();
    BuildNotificationPermissionForm(root);
    AddCrossPromotion(root, settings);
    ConfigureAchievements(settings);
    ConfigureContactLinks(settings);
}
} // namespace Zelmor::Glinterra
