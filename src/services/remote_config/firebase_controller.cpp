/*
 * Brings the cached preferences up to date from Firebase Remote Config. On start two routines run
 * side by side: one loads the preferences from their cache, one a frame, and the other checks the
 * service, raises OnInitialized and, if the service is available, starts the fetch. A completed
 * fetch is activated and copied into the preferences, which the getters read.
 * OnRemoteConfigValuesUpdated follows every fetch outcome, but not a failed dependency check,
 * since no fetch begins then.
 */
#include "services/remote_config/firebase_controller.h"

#include "engine/base/log.h"
#include "platform/remote_config/remote_config.h"
#include "platform/services.h"

#include <fmt/chrono.h>

namespace Zelmor::Glinterra
{
namespace
{
using platform::RemoteConfig;
using PreferenceUtils::CachedPreference;
using AnyPreference = std::variant<CachedPreference<int>*, CachedPreference<bool>*, CachedPreference<std::string>*>;

// Reached only through Fetch, which starts after Connect has found the service and its check has
// succeeded. Connect itself uses Find, because there the service may be absent.
RemoteConfig& Service()
{
    return platform::Use<RemoteConfig>();
}

// Takes seconds since 1970: 86400 gives "1970-01-02 00:00:00 UTC".
std::string DateOf(std::int64_t unixSeconds)
{
    return fmt::format("{:%F %T} UTC", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

/// A key that the service lacks, or gives with the wrong type, keeps its value.
template <typename T>
void Copy(CachedPreference<T>& preference)
{
    const RemoteConfig::Value* value = Service().Find(preference.Key());
    if (!value)
        return;

    using Fetched = std::conditional_t<std::same_as<T, int>, std::int64_t, T>;
    // Whole numbers are looked for as 64-bit values and then cast to int; bools and texts are
    // looked for as they are. No other conversion is tried, so a 45 sent as the text "45" does not
    // match an int preference and only logs the warning.
    if (const auto* fetched = std::get_if<Fetched>(value))
        preference.SetValue(static_cast<T>(*fetched));
    else
        Log::Warning("EXCEPTION : the remote value of \"{}\" has the wrong type", preference.Key());
}

void FollowUpLastFetch()
{
    using Status = RemoteConfig::FetchInfo::Status;
    // Reads the service's own record of its last fetch, which is separate from the outcome that
    // Fetch has just awaited.
    const RemoteConfig::FetchInfo info = Service().LastFetch();
    switch (info.status)
    {
    case Status::Pending: Log::Info("Latest Fetch call still pending."); break;
    case Status::Throttled: Log::Warning("Fetch throttled until {}", DateOf(info.throttledEndTime)); break;
    case Status::Error: Log::Warning("Fetch failed for unknown reason"); break;
    case Status::Success:
        Service().FetchAndActivate();
        Log::Info("Remote data loaded and ready, last fetch time: {}", DateOf(info.fetchTime));
        break;
    }
}
} // namespace

void FirebaseController::OnStart()
{
    // A doomed instance must start neither routine, or the static events would be raised for it as
    // well.
    if (IsDoomed())
        return;
    // Connect does not wait for the warm-up, which is spread over many frames.
    StartRoutine(WarmUp());
    StartRoutine(Connect());
    Owner().KeepAcrossScenes();
}

Routine FirebaseController::WarmUp()
{
    // Pointers of three types share one list through the variant. A new preference must be added
    // here to be loaded from its cache, and to CopyFetchedValues to follow the fetch.
    const std::vector<AnyPreference> preferences{&m_rate_us_show_1,
                                                 &m_rate_us_show_2,
                                                 &m_rate_us_show_3,
                                                 &m_rc_rate_us_show_1_ios,
                                                 &m_rc_rate_us_show_2_ios,
                                                 &m_rc_rate_us_show_3_ios,
                                                 &m_rc_duel_mode_cooldown_period,
                                                 &m_c_use_level_group,
                                                 &m_c_interstitial_start_level,
                                                 &m_rc_interstitial_start_level_ios,
                                                 &m_rc_interstitial_cap,
                                                 &m_rc_interstitial_cap_ios,
                                                 &m_c_duel_start_level,
                                                 &m_rc_show_resume_interstitial,
                                                 &m_rc_force_duel,
                                                 &m_rc_duel_ext_time,
                                                 &m_c_show_notif_after_days,
                                                 &m_odeeo_first_start_android,
                                                 &m_odeeo_freq_android,
                                                 &m_odeeo_first_start_ios,
                                                 &m_odeeo_freq_ios,
                                                 &m_twitter_web_url,
                                                 &m_twitter_intent,
                                                 &m_instagram_id,
                                                 &m_facebook_id,
                                                 &m_facebook_intent,
                                                 &m_tiktok_id};
    for (const AnyPreference& preference : preferences)
    {
        // Loads one value and then yields, so that the cache reads do not all fall into one frame:
        // 27 preferences take 27 frames.
        std::visit([](auto* cached) { cached->UpdateValueFromCache(); }, preference);
        co_await NextFrame();
    }
}

Routine FirebaseController::Connect()
{
    // Starts as unavailable, so that a missing service ends the same way as a failed check.
    auto status = RemoteConfig::DependencyStatus::UnavailableOther;
    if (RemoteConfig* service = platform::Find<RemoteConfig>())
    {
        const auto check = service->CheckDependencies();
        status = co_await check;
    }

    // Set before the event, so that a handler which asks Initialized() gets true.
    m_initialized = true;
    OnInitialized.Raise();
    Log::Info("FirebaseController.OnInitialized");

    // Comes after OnInitialized, so its handlers have been called before the fetch is started.
    if (status == RemoteConfig::DependencyStatus::Available)
        StartRoutine(Fetch());
    else
        Log::Info("Could not resolve all Firebase dependencies: UnavailableOther");
}

Routine FirebaseController::Fetch()
{
    const auto fetch = Service().Fetch();
    const RemoteConfig::FetchOutcome outcome = co_await fetch;
    switch (outcome)
    {
    case RemoteConfig::FetchOutcome::Cancelled: Log::Info("Fetch canceled."); break;
    case RemoteConfig::FetchOutcome::Failed: Log::Warning("Fetch encountered an error."); break;
    case RemoteConfig::FetchOutcome::Completed:
        Log::Info("Fetch completed successfully!");
        // Fetched values cannot be read until they are activated, so this must come before the
        // copying.
        Service().Activate();
        CopyFetchedValues();
        break;
    }
    // Runs after a cancelled or failed fetch too, to log what the service says of it.
    FollowUpLastFetch();

    // Raised after the copying, so that handlers already read the new values through the getters.
    OnRemoteConfigValuesUpdated.Raise();
    Log::Info("FirebaseController.OnRemoteConfigValuesUpdated");
}

// Copies key by key, so one that is absent or of the wrong type does not hold up the rest. The
// keys ending in _ios are not in the list, and a fetch leaves their preferences as they were.
void FirebaseController::CopyFetchedValues()
{
    Copy(m_c_interstitial_start_level);
    Copy(m_rc_interstitial_cap);
    Copy(m_odeeo_first_start_android);
    Copy(m_odeeo_freq_android);
    Copy(m_rate_us_show_1);
    Copy(m_rate_us_show_2);
    Copy(m_rate_us_show_3);
    Copy(m_rc_duel_mode_cooldown_period);
    Copy(m_c_use_level_group);
    Copy(m_c_duel_start_level);
    Copy(m_rc_show_resume_interstitial);
    Copy(m_rc_force_duel);
    Copy(m_rc_duel_ext_time);
    Copy(m_c_show_notif_after_days);
    Copy(m_twitter_web_url);
    Copy(m_twitter_intent);
    Copy(m_instagram_id);
    Copy(m_facebook_id);
    Copy(m_facebook_intent);
    Copy(m_tiktok_id);
}
} // namespace Zelmor::Glinterra
