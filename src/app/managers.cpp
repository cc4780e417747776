#include "app/managers.h"

#include "app/ad_setup.h"
#include "app/settings.h"
#include "engine/scene/scenes.h"
#include "scenes/system/sound.h"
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
} // namespace

void CreateManagers(const Settings& settings)
{
    const BuildScope scope;
    Object& root = Scenes::KeptRoot();
    BuildSoundManager(root);
    root.AddChild("RemoteConfig").Add<FirebaseController>(ReadSocialLinks(settings));
    CreateAnalytics(root, settings);
    CreateConsentAndAds(root, settings);
}
} // namespace Zelmor::Glinterra
