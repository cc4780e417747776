// Remembers the achievements that the player has earned, and reports each until the service has confirmed it.
#pragma once

#include "engine/scene/handle.h"
#include "meta/achievements/achievement_ids.h"

namespace Zelmor::Glinterra
{
class AchievementManager : public Tracked
{
public:
    static AchievementManager& Instance();

    /// Signs in, then reports what is earned but unconfirmed.
    void Init();
    void ShowAchievementsUI();

    void TryUnlock(Achievement achievement);
    void TryUnlock(std::string_view gpgsId, std::string_view keyName);
    /// The caller keeps the count and passes its running total.
    void IncrementAndCheck(Achievement achievement, int currentValue, int threshold);
    void IncrementAndCheck(std::string_view gpgsId, std::string_view keyName, int currentValue, int threshold);
    void CheckTop100(int playerRank);

private:
    bool IsReady() const;
    void ReportUnlock(std::string_view gpgsId, std::string_view keyName);
    void ReevaluateAll();

    bool _activated = false;
    bool _authenticated = false;
};
} // namespace Zelmor::Glinterra
