/*
 * Logs level starts and duel wins, and passes on the attribution token for a count where the
 * manager's milestoneTokens hold one. The public methods choose between Any and New and lead to
 * LogLevelStart or CountDuelWin. For New, TryAdvance stands in between: it looks for the previous
 * milestone's mark in Data and saves the next one, so the chain lasts from call to call through
 * stored keys.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "game/state/data.h"
#include "platform/analytics/adjust_sdk.h"
#include "platform/services.h"

#include <algorithm>
#include <limits>

namespace Zelmor::Glinterra
{
namespace
{
constexpr int LAST_REPORTED_LEVEL = 200;
constexpr auto DUEL_WINS_KEY = "DuelWin";

struct Milestone
{
    int count;
    /// Since the first start. Nobody who really plays gets there sooner.
    double leastMinutes;
};

struct MilestoneChain
{
    const char* keyPrefix;
    std::span<const Milestone> milestones;

    // Level 20 is kept under logged_level20, so changing a prefix or a count cuts the chain for
    // players with saved marks.
    std::string KeyOf(const Milestone& milestone) const { return keyPrefix + std::to_string(milestone.count); }
};

constexpr Milestone LEVEL_MILESTONES[] = {{10, 4}, {20, 8}, {50, 20}, {100, 40}, {250, 100}, {500, 200}};
constexpr Milestone DUEL_MILESTONES[] = {{20, 5},      {25, 5.75},   {50, 11.75}, {100, 23.5},
                                         {250, 58.75}, {500, 117.5}, {1000, 235}};
constexpr MilestoneChain LEVEL_CHAIN{"logged_level", LEVEL_MILESTONES};
constexpr MilestoneChain DUEL_CHAIN{"logged_duel", DUEL_MILESTONES};

double MinutesSinceFirstStart()
{
    // The first start is stored in 32 bits; a difference taken in 32 bits stays right when those overflow.
    const auto firstStart = Data::LoadInt("firstStart");
    return static_cast<std::int32_t>(WallClock::UnixSeconds() - firstStart) / 60.0;
}

/// Marks the milestone of this count as sent, if there is one and a new player has earned it.
bool TryAdvance(const MilestoneChain& chain, int count)
{
    // Only an exact count matches. A duel milestone missed for coming too early stays missed, as
    // the count moves on: with no mark for 20, the 25th win fails too, and so do the later ones.
    const auto milestone = std::ranges::find(chain.milestones, count, &Milestone::count);
    if (milestone == chain.milestones.end() || MinutesSinceFirstStart() < milestone->leastMinutes)
        return false;
    // The first milestone has none before it, and std::prev of begin would be out of range.
    if (milestone != chain.milestones.begin() && !Data::IsExist(chain.KeyOf(*std::prev(milestone))))
        return false;

    Data::Save(chain.KeyOf(*milestone), 1);
    return true;
}

void TrackMilestone(const std::map<int, std::string>& tokens, int count)
{
    if (const auto token = tokens.find(count); token != tokens.end())
        platform::Use<platform::AdjustSdk>().TrackEvent(token->second);
}
} // namespace

void AnalyticsManager::LogGlinterraLevelCustomEvent(int level)
{
    LogLevelStart(level, Player::Any);
}

void AnalyticsManager::LogGlinterraLevelCustomEventNewUser(int level)
{
    LogLevelStart(level, Player::New);
}

void AnalyticsManager::LogDuelWin()
{
    CountDuelWin(Player::Any);
}

void AnalyticsManager::LogDuelWinNewUser()
{
    CountDuelWin(Player::New);
}

void AnalyticsManager::LogLevelStart(int level, Player player)
{
    try
    {
        // Any skips TryAdvance and so leaves no marks. This comes before the level limit, so that
        // levels 250 and 500 can still earn a token.
        if ((player == Player::Any || TryAdvance(LEVEL_CHAIN, level)) && s_latest)
            TrackMilestone(s_latest->milestoneTokens.levels, level);
        if (level > LAST_REPORTED_LEVEL)
            return;

        const std::string name = EventName(AnalyticsEvent::c_start_level_) + std::to_string(level);
        Log::Info("{}", name);
        LogEvent(name);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("Log event failed with trace: {}", failure.what());
    }
}

void AnalyticsManager::CountDuelWin(Player player)
{
    LogEvent(AnalyticsEvent::c_duel_win);

    // A stored negative counts as 0. A stored maximum is first cut by one and ends at the maximum
    // again, so the addition cannot overflow.
    const int wins = std::clamp(Data::LoadInt(DUEL_WINS_KEY), 0, std::numeric_limits<int>::max() - 1) + 1;
    Data::Save(DUEL_WINS_KEY, wins);
    if ((player == Player::Any || TryAdvance(DUEL_CHAIN, wins)) && s_latest)
        TrackMilestone(s_latest->milestoneTokens.duelWins, wins);
}
} // namespace Zelmor::Glinterra
