// The ad network's consent service, with its consent form and its privacy-options form. It may answer on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform
{
enum class ConsentStatus
{
    Unknown,
    NotRequired,
    Required,
    /// The player has answered, with yes or no.
    Obtained,
};

enum class DebugGeography
{
    Disabled,
    Eea,
};

struct ConsentRequest
{
    bool isUnderAgeOfConsent = false;
    /// Where the listed test devices pretend to be. Other devices ignore it.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

class ConsentService
{
public:
    /// Given the error's message, or nothing on success.
    using Handler = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest& request, Handler onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Handler onDismissed) = 0;
    virtual void LoadForm(Handler onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(Handler onDismissed) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;

    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual bool CanRequestAds() const = 0;
};
} // namespace platform
