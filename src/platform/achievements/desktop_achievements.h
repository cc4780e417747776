// Achievements without an account: the player is signed in locally, and the unlocks are kept with the preferences.
#pragma once

#include "engine/scene/event.h"
#include "platform/achievements/achievements.h"

namespace platform
{
class DesktopAchievements : public Achievements
{
public:
    /// A desktop has no overlay for the service's screen, so the game builds it and listens here.
    Event<> screenRequested;

    void Activate() override;
    Async<bool> Authenticate() override;
    bool IsSignedIn() const override { return m_signedIn; }
    Async<bool> ReportProgress(std::string_view id, int percent) override;
    void ShowScreen() override;

    bool IsUnlocked(std::string_view id) const;

private:
    bool m_signedIn = false;
};
} // namespace platform
