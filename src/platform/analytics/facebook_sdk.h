// The Facebook SDK: its start-up, app events, login and graph calls. It answers on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform
{
enum class GraphMethod
{
    Get,
    Post,
    Delete,
};

struct GraphResult
{
    /// Empty when the call succeeded.
    std::string error;
    std::string text;
    /// The picture that came with the reply, as a name that the engine can load; empty without one.
    std::string picture;
};

struct LoginResult
{
    /// Empty when the player is logged in.
    std::string error;
    std::vector<std::string> permissions;
};

class FacebookSdk
{
public:
    /// Told whether the game is shown, each time a screen of the SDK covers or uncovers it.
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual ~FacebookSdk() = default;

    /// Throws when the ad module can't be started.
    virtual void InitializeAudienceNetwork() = 0;
    virtual void Init(std::function<void()> onComplete, HideHandler onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    virtual void CallApi(const std::string& query, GraphMethod method, std::function<void(GraphResult)> onResult) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(LoginResult)> onResult) = 0;
};
} // namespace platform
