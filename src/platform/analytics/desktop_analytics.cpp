#include "platform/analytics/desktop_analytics.h"

#include "engine/time/routine.h"
#include "platform/analytics/adjust_sdk.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/analytics/event_log.h"
#include "platform/analytics/facebook_sdk.h"
#include "platform/analytics/firebase_analytics.h"
#include "platform/journal.h"
#include "platform/services.h"

namespace platform
{
namespace
{
/// Notes a service's calls in the journal and in its file.
class Recorder
{
public:
    Recorder(const std::string& dataFolder, const std::string& service)
        : m_service(service), m_log(dataFolder + "/analytics/" + service + ".jsonl")
    {
    }

    void Record(std::string_view call, const std::string& name, const EventParameters& parameters = {})
    {
        Journal::Record(m_service, call, name);
        m_log.Append(name, parameters);
    }

private:
    std::string m_service;
    EventLog m_log;
};

class DesktopFirebaseAnalytics final : public FirebaseAnalytics
{
public:
    explicit DesktopFirebaseAnalytics(const std::string& dataFolder) : m_recorder(dataFolder, "firebase") {}

    Async<bool> CheckDependencies() override { return Resolved(true); }

    void LogEvent(const std::string& name, const EventParameters& parameters) override
    {
        m_recorder.Record("event", name, parameters);
    }

private:
    Recorder m_recorder;
};

class DesktopFacebookSdk final : public FacebookSdk, public Tracked
{
public:
    explicit DesktopFacebookSdk(const std::string& dataFolder) : m_recorder(dataFolder, "facebook") {}

    void InitializeAudienceNetwork() override { Journal::Record("facebook", "audience_network"); }

    // It has no screens of its own, so the game is never hidden.
    void Init(std::function<void()> onComplete, HideHandler) override
    {
        StartRoutine(*this, Initialize(std::move(onComplete)));
    }

    bool IsInitialized() const override { return m_initialized; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override { m_recorder.Record("activate", "activate_app"); }
    void LogAppEvent(const std::string& name) override { m_recorder.Record("event", name); }

    void CallApi(const std::string& query, GraphMethod, std::function<void(GraphResult)> onResult) override
    {
        Journal::Record("facebook", "graph", query);
        onResult({.error = NO_ACCOUNT});
    }

    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void(LoginResult)> onResult) override
    {
        Journal::Record("facebook", "login");
        onResult({.error = NO_ACCOUNT});
    }

private:
    static constexpr auto NO_ACCOUNT = "There is no Facebook account on this device";

    Routine Initialize(std::function<void()> onComplete)
    {
        co_await NextFrame();
        m_initialized = true;
        onComplete();
    }

    Recorder m_recorder;
    bool m_initialized = false;
};

class DesktopAdjustSdk final : public AdjustSdk
{
public:
    explicit DesktopAdjustSdk(const std::string& dataFolder) : m_recorder(dataFolder, "adjust") {}

    void Start(const AdjustConfig& config) override
    {
        const bool isLive = config.environment == AdjustEnvironment::Production;
        m_recorder.Record("start", "start", {{"environment", isLive ? "production" : "sandbox"}});
    }

    void TrackEvent(const std::string& token) override { m_recorder.Record("event", token); }

private:
    Recorder m_recorder;
};

class DesktopCrashReporter final : public CrashReporter
{
public:
    explicit DesktopCrashReporter(const std::string& dataFolder) : m_recorder(dataFolder, "crashes") {}

    void Record(const std::exception& failure) override { m_recorder.Record("exception", failure.what()); }

private:
    Recorder m_recorder;
};
} // namespace

void InstallDesktopAnalytics(const std::string& dataFolder)
{
    Install<FirebaseAnalytics, DesktopFirebaseAnalytics>(dataFolder);
    Install<FacebookSdk, DesktopFacebookSdk>(dataFolder);
    Install<AdjustSdk, DesktopAdjustSdk>(dataFolder);
    Install<CrashReporter, DesktopCrashReporter>(dataFolder);
}
} // namespace platform
