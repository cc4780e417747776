// Posts notifications through the freedesktop notification service on the session bus.
#pragma once

#include "platform/notifications/notification_poster.h"

#include <map>
#include <memory>

namespace platform
{
/// Connects at the first post. Without a session bus or a service on it, it logs once and posts nothing.
class DbusNotificationPoster final : public NotificationPoster
{
public:
    /// A call that the service leaves unanswered this long counts as refused. The game is in the background meanwhile,
    /// so a slow service costs the player nothing.
    static constexpr int CALL_TIMEOUT_MS = 2000;

    /// `icon` is the path of a picture file, or empty; `busAddress` is for a test's own bus, empty for the session's.
    explicit DbusNotificationPoster(std::string appName, std::string icon = {}, std::string busAddress = {},
                                    int callTimeoutMs = CALL_TIMEOUT_MS);
    ~DbusNotificationPoster() override;

    bool Post(const std::string& title, const std::string& text, std::function<void()> activated) override;
    void WithdrawAll() override;
    void Poll() override;

private:
    struct Bus;

    bool Connect();
    void OnSignal(const std::string& name, unsigned id, const std::string& action);

    std::string m_appName;
    std::string m_icon;
    std::string m_busAddress;
    int m_callTimeoutMs;
    std::unique_ptr<Bus> m_bus;
    bool m_isUnavailable = false;
    /// The posted notifications by the service's ids.
    std::map<unsigned, std::function<void()>> m_posted;
};
} // namespace platform
