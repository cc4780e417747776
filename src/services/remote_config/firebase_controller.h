// The remotely tuned values. Readers get the last fetched ones, or the defaults, at once: nothing waits for a fetch.
#pragma once

#include "core/preferences/cached_preference.h"
#include "core/singleton_behaviour.h"

namespace Zelmor::Glinterra
{
/// The maker's accounts, until a fetch names others.
struct SocialLinks
{
    // Each of these becomes the default of the preference with the matching key. A field left
    // empty gives an empty default.
    std::string twitterWebUrl;
    std::string twitterIntent;
    std::string instagramId;
    std::string facebookId;
    std::string facebookIntent;
    std::string tiktokId;
};

// Each value lives in a cached preference built from its key and its default. The getters only
// read these preferences; the warm-up and the fetch change them in the background, so two reads of
// the same getter in one run may differ.
class FirebaseController final : public SingletonBehaviour<FirebaseController>
{
public:
    // The links are needed at construction, because the social preferences take their defaults
    // from them there and then.
    explicit FirebaseController(SocialLinks socialLinks = {}) : m_socialLinks(std::move(socialLinks)) {}

    /// Raised when the service has said whether it is available, whatever its answer.
    static inline Event<> OnInitialized;
    /// Raised after the fetch, whatever its outcome.
    static inline Event<> OnRemoteConfigValuesUpdated;

    // Tells that the check is over, not that it succeeded: it is true as well when the service is
    // unavailable.
    bool Initialized() const { return m_initialized; }

    // These friendlier names forward to the keys without _ios, whatever the platform; a caller
    // that wants an _ios value must use the getter named as that key.
    int RateUsFirstTime() { return rate_us_show_1(); }
    int RateUsSecondTime() { return rate_us_show_2(); }
    int RateUsThirdTime() { return rate_us_show_3(); }
    int InterstitialStartLevel() { return c_interstitial_start_level(); }
    int InterstitialCap() { return rc_interstitial_cap(); }
    // Both Odeeo names forward to the _android keys.
    int OdeeoStartLevel() { return odeeo_first_start_android(); }
    int OdeeoFrequency() { return odeeo_freq_android(); }

    // Each is named as its key.
    int rate_us_show_1() { return m_rate_us_show_1.Value(); }
    int rate_us_show_2() { return m_rate_us_show_2.Value(); }
    int rate_us_show_3() { return m_rate_us_show_3.Value(); }
    int rc_rate_us_show_1_ios() { return m_rc_rate_us_show_1_ios.Value(); }
    int rc_rate_us_show_2_ios() { return m_rc_rate_us_show_2_ios.Value(); }
    int rc_rate_us_show_3_ios() { return m_rc_rate_us_show_3_ios.Value(); }
    /// Minutes.
    int rc_duel_mode_cooldown_period() { return m_rc_duel_mode_cooldown_period.Value(); }
    // The text getters return references, so a caller that needs the text to outlast a later fetch
    // should take a copy.
    const std::string& c_use_level_group() { return m_c_use_level_group.Value(); }
    int c_interstitial_start_level() { return m_c_interstitial_start_level.Value(); }
    int rc_interstitial_start_level_ios() { return m_rc_interstitial_start_level_ios.Value(); }
    /// The least seconds between interstitials.
    int rc_interstitial_cap() { return m_rc_interstitial_cap.Value(); }
    int rc_interstitial_cap_ios() { return m_rc_interstitial_cap_ios.Value(); }
    int c_duel_start_level() { return m_c_duel_start_level.Value(); }
    bool rc_show_resume_interstitial() { return m_rc_show_resume_interstitial.Value(); }
    bool rc_force_duel() { return m_rc_force_duel.Value(); }
    /// Added to the opponent's delay step.
    int rc_duel_ext_time() { return m_rc_duel_ext_time.Value(); }
    int c_show_notif_after_days() { return m_c_show_notif_after_days.Value(); }
    int odeeo_first_start_android() { return m_odeeo_first_start_android.Value(); }
    int odeeo_freq_android() { return m_odeeo_freq_android.Value(); }
    int odeeo_first_start_ios() { return m_odeeo_first_start_ios.Value(); }
    int odeeo_freq_ios() { return m_odeeo_freq_ios.Value(); }
    const std::string& twitter_web_url() { return m_twitter_web_url.Value(); }
    const std::string& twitter_intent() { return m_twitter_intent.Value(); }
    const std::string& instagram_id() { return m_instagram_id.Value(); }
    const std::string& facebook_id() { return m_facebook_id.Value(); }
    const std::string& facebook_intent() { return m_facebook_intent.Value(); }
    const std::string& tiktok_id() { return m_tiktok_id.Value(); }

private:
    template <typename T>
    using Cached = PreferenceUtils::CachedPreference<T>;

    void OnStart() override;
    Routine WarmUp();
    Routine Connect();
    Routine Fetch();
    void CopyFetchedValues();

    // Set once by Connect and not reset afterwards.
    bool m_initialized = false;
    // Must stay declared above the preferences: members are initialised in the order of
    // declaration, and the social preferences at the end read it for their defaults.
    SocialLinks m_socialLinks;

    // The first argument is the key, which is also the name looked up in the fetched values; the
    // second is the value until the cache or a fetch gives another. Renaming a key therefore cuts
    // the preference off from its remote value.
    Cached<int> m_rate_us_show_1{"rate_us_show_1", 4};
    Cached<int> m_rate_us_show_2{"rate_us_show_2", 14};
    Cached<int> m_rate_us_show_3{"rate_us_show_3", 24};
    Cached<int> m_rc_rate_us_show_1_ios{"rc_rate_us_show_1_ios", 4};
    Cached<int> m_rc_rate_us_show_2_ios{"rc_rate_us_show_2_ios", 14};
    Cached<int> m_rc_rate_us_show_3_ios{"rc_rate_us_show_3_ios", 24};
    // Half an hour, as the value is in minutes.
    Cached<int> m_rc_duel_mode_cooldown_period{"rc_duel_mode_cooldown_period", 30};
    Cached<std::string> m_c_use_level_group{"c_use_level_group", "g"};
    Cached<int> m_c_interstitial_start_level{"c_interstitial_start_level", 1};
    Cached<int> m_rc_interstitial_start_level_ios{"rc_interstitial_start_level_ios", 1};
    // With 45, an interstitial shown at second 100 lets the next one come at second 145 at the
    // earliest.
    Cached<int> m_rc_interstitial_cap{"rc_interstitial_cap", 45};
    Cached<int> m_rc_interstitial_cap_ios{"rc_interstitial_cap_ios", 60};
    Cached<int> m_c_duel_start_level{"c_duel_start_level", 15};
    Cached<bool> m_rc_show_resume_interstitial{"rc_show_resume_interstitial", false};
    Cached<bool> m_rc_force_duel{"rc_force_duel", false};
    // The default is negative and so shortens the opponent's delay step: a step of 3 becomes 2.
    Cached<int> m_rc_duel_ext_time{"rc_duel_ext_time", -1};
    Cached<int> m_c_show_notif_after_days{"c_show_notif_after_days", 0};
    Cached<int> m_odeeo_first_start_android{"odeeo_first_start_android", 2};
    Cached<int> m_odeeo_freq_android{"odeeo_freq_android", 2};
    Cached<int> m_odeeo_first_start_ios{"odeeo_first_start_ios", 2};
    Cached<int> m_odeeo_freq_ios{"odeeo_freq_ios", 2};
    // From here on the defaults come from m_socialLinks instead of a literal, so a controller
    // built without links starts with empty texts until the cache or a fetch fills them.
    Cached<std::string> m_twitter_web_url{"twitter_web_url", m_socialLinks.twitterWebUrl};
    Cached<std::string> m_twitter_intent{"twitter_intent", m_socialLinks.twitterIntent};
    Cached<std::string> m_instagram_id{"instagram_id", m_socialLinks.instagramId};
    Cached<std::string> m_facebook_id{"facebook_id", m_socialLinks.facebookId};
    Cached<std::string> m_facebook_intent{"facebook_intent", m_socialLinks.facebookIntent};
    Cached<std::string> m_tiktok_id{"tiktok_id", m_socialLinks.tiktokId};
};
} // namespace Zelmor::Glinterra
