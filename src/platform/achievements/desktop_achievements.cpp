/*
 * Answers achievement requests locally, with unlocks stored as integers in the preferences and
 * requests written to the journal. Until Authenticate has run, ReportProgress answers false and
 * stores nothing.
 */
#include "platform/achievements/desktop_achievements.h"

#include "platform/journal.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

namespace platform
{
namespace
{
constexpr std::string_view SERVICE = "achievement";

// The prefix is part of the stored key, so changing it would lose track of unlocks already saved.
std::string UnlockKey(std::string_view id)
{
    return "desktop_achievement_" + std::string(id);
}

Async<bool> Answer(bool success)
{
    const Promise<bool> promise;
    promise.Resolve(success);
    return promise.Result();
}
} // namespace

void DesktopAchievements::Activate()
{
    Journal::Record(SERVICE, "activate");
}

Async<bool> DesktopAchievements::Authenticate()
{
    Journal::Record(SERVICE, "sign_in");
    m_signedIn = true;
    return Answer(true);
}

Async<bool> DesktopAchievements::ReportProgress(std::string_view id, int percent)
{
    Journal::Record(SERVICE, percent < 100 ? "progress" : "unlock", id);
    // Partial progress isn't stored. Once signed in, a report of 99 is journaled as progress and
    // answered with true, but sets no key; 100 does.
    if (m_signedIn && percent >= 100)
        Use<Preferences>().SetInt(UnlockKey(id), 1);
    return Answer(m_signedIn);
}

void DesktopAchievements::ShowScreen()
{
    Journal::Record(SERVICE, "show");
    screenRequested.Raise();
}

bool DesktopAchievements::IsUnlocked(std::string_view id) const
{
    return Use<Preferences>().GetInt(UnlockKey(id)) == 1;
}
} // namespace platform
