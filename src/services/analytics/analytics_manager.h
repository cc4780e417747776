// Passes each event of the game to every analytics service, and decides which milestones go to attribution.
#pragma once

#include "engine/scene/component.h"
#include "services/analytics/analytics_event.h"

#include <map>

namespace Zelmor::Glinterra
{
class IAnalyticsController;

/// The attribution project's event tokens, by the level or the number of duel wins that earns one.
struct MilestoneTokens
{
    std::map<int, std::string> levels;
    std::map<int, std::string> duelWins;
};

/// The services are the controllers on and below the object of the latest manager. Without one, events go nowhere.
class AnalyticsManager final : public Component
{
public:
    static void LogEvent(const std::string& name);
    /// Sends the event's name.
    static void LogEvent(AnalyticsEvent event);
    /// For a booster that was used or earned, such as "booster_hint" or "rewarded_bomb". Other names send nothing.
    static void LogGlinterraEvent(const std::string& name);

    static void LogGlinterraLevelCustomEvent(int level);
    static void LogDuelWin();
    /// For a player who began at level 1: a milestone counts only after the one before, and if it took long enough.
    static void LogGlinterraLevelCustomEventNewUser(int level);
    static void LogDuelWinNewUser();

    static void LogOnlineMatchStartedEvent(int count);
    static void LogOnlineMatchEndedEvent(int count);
    static void LogSoloMatchStartedEvent(int count, int difficulty);
    static void LogSoloMatcWinCountEvent(int difficulty);
    static void LogSoloMatcLoseCountEvent(int difficulty);

    MilestoneTokens milestoneTokens;

private:
    enum class Player
    {
        Any,
        New,
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Sends what each controller prepared for the event.
    static void LogPreparedEvent(AnalyticsEvent event);
    static void LogLevelStart(int level, Player player);
    static void CountDuelWin(Player player);

    static inline Handle<AnalyticsManager> s_latest;
    static inline std::vector<IAnalyticsController*> analyticsControllers;
};
} // namespace Zelmor::Glinterra
