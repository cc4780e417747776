/*
 * Keeps an earned mark and a sent mark for each achievement in the preferences, and reports to the
 * platform service what is earned but not sent. An unlock is stored first, then reported at once
 * if the player is signed in; otherwise it waits for the next successful sign-in, when Init's
 * callback goes through the known keys. The sent mark is set only once the service confirms, so a
 * failed report stays due.
 */
#include "meta/achievements/achievement_manager.h"

#include "engine/base/log.h"
#include "platform/achievements/achievements.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
namespace
{
// The prefixes are part of the stored keys, so changing one loses sight of the marks already saved
// under it.
constexpr std::string_view PREFIX_EARNED = "ach_earned_";
constexpr std::string_view PREFIX_SENT = "ach_sent_";
constexpr std::string_view PREFIX_COUNT = "ach_count_";

platform::Achievements& Service()
{
    return platform::Use<platform::Achievements>();
}

platform::Preferences& Store()
{
    return platform::Use<platform::Preferences>();
}

std::string StoreKey(std::string_view prefix, std::string_view keyName)
{
    return std::string(prefix).append(keyName);
}

bool IsEarned(std::string_view keyName)
{
    return Store().GetInt(StoreKey(PREFIX_EARNED, keyName)) == 1;
}

bool HasBeenSent(std::string_view keyName)
{
    return Store().GetInt(StoreKey(PREFIX_SENT, keyName)) == 1;
}

void MarkEarned(std::string_view keyName)
{
    Store().SetInt(StoreKey(PREFIX_EARNED, keyName), 1);
    Store().Commit();
}

void MarkSent(std::string_view keyName)
{
    Store().SetInt(StoreKey(PREFIX_SENT, keyName), 1);
    Store().Commit();
}
} // namespace

AchievementManager& AchievementManager::Instance()
{
    static AchievementManager instance;
    return instance;
}

void AchievementManager::Init()
{
    if (!_activated)
    {
        Service().Activate();
        _activated = true;
        Log::Info("[Achievement] GPGS Activated");
    }
    // Sign-in runs on each call, activation only once. The callback also handles failure:
    // _authenticated turns false and ReevaluateAll stops at its IsReady check.
    Service().Authenticate().Then(*this, [this](bool success) {
        _authenticated = success;
        Log::Info("[Achievement] Authenticate → {}", success ? "True" : "False");
        ReevaluateAll();
    });
}

void AchievementManager::ShowAchievementsUI()
{
    Service().ShowScreen();
}

void AchievementManager::TryUnlock(Achievement achievement)
{
    const std::string_view key = AchievementIds::KeyOf(achievement);
    TryUnlock(AchievementIds::IdOf(key), key);
}

void AchievementManager::TryUnlock(std::string_view gpgsId, std::string_view keyName)
{
    // An empty id leaves before MarkEarned, so this call stores nothing for a later sign-in to
    // retry.
    if (gpgsId.empty())
    {
        Log::Warning("[Achievement] No GPGS ID for '{}' (TODO_ placeholder)", keyName);
        return;
    }
    if (HasBeenSent(keyName))
        return;

    // This comes before the readiness check because the mark is what ReevaluateAll finds a
    // deferred or failed unlock by.
    MarkEarned(keyName);
    if (IsReady())
        ReportUnlock(gpgsId, keyName);
    else
        Log::Info("[Achievement] Unlock {} deferred (not authenticated yet)", keyName);
}

void AchievementManager::IncrementAndCheck(Achievement achievement, int currentValue, int threshold)
{
    const std::string_view key = AchievementIds::KeyOf(achievement);
    IncrementAndCheck(AchievementIds::IdOf(key), key, currentValue, threshold);
}

void AchievementManager::IncrementAndCheck(std::string_view gpgsId, std::string_view keyName, int currentValue,
                                           int threshold)
{
    // The total replaces the stored one and isn't added to it. With a threshold of 3, a total of 2
    // is only stored, while 3 goes on to TryUnlock.
    Store().SetInt(StoreKey(PREFIX_COUNT, keyName), currentValue);
    Log::Info("[Achievement] IncrementAndCheck '{}' → {}/{}", keyName, currentValue, threshold);
    if (currentValue < threshold)
        return;

    Log::Info("[Achievement] '{}' threshold reached, attempting unlock", keyName);
    TryUnlock(gpgsId, keyName);
}

void AchievementManager::CheckTop100(int playerRank)
{
    if (playerRank >= 1 && playerRank <= 100)
        TryUnlock(Achievement::apex_duellist);
}

bool AchievementManager::IsReady() const
{
    return _authenticated && Service().IsSignedIn();
}

void AchievementManager::ReportUnlock(std::string_view gpgsId, std::string_view keyName)
{
    // The callback holds its own copy of the key, since the caller's view may be gone when the
    // service answers.
    Service().ReportProgress(gpgsId, 100).Then(*this, [key = std::string(keyName)](bool success) {
        if (success)
            MarkSent(key);
        Log::Info("[Achievement] Unlock {} → {}", key, success ? "SUCCESS" : "failed (will retry on next sign-in)");
    });
}

void AchievementManager::ReevaluateAll()
{
    if (!IsReady())
        return;

    for (const std::string_view key : AchievementIds::KEYS)
    {
        if (IsEarned(key) && !HasBeenSent(key))
        {
            Log::Info("[Achievement] Retrying unsent: {}", key);
            ReportUnlock(AchievementIds::IdOf(key), key);
        }
    }
}
} // namespace Zelmor::Glinterra
