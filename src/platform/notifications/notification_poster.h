// The desktop's notification service, as the desktop notifications reach it.
#pragma once

#include <functional>
#include <string>

namespace platform
{
class NotificationPoster
{
public:
    virtual ~NotificationPoster() = default;

    /// Tells whether the service took it. `activated` runs on the main thread if the player clicks it.
    virtual bool Post(const std::string& title, const std::string& text, std::function<void()> activated) = 0;
    /// Takes back every notification that it posted.
    virtual void WithdrawAll() = 0;
    /// Hands over what the service reported since the last call. Once a frame.
    virtual void Poll() = 0;
};
} // namespace platform
