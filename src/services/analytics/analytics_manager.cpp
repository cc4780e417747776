/*
 * Finds the analytics controllers beside it and sends them every event. One path sends an event's
 * name as text, the other sends the enum value, which each controller looks up among the events it
 * prepared in Init. Match events combine a general event with one for selected match counts.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/base/log.h"
#include "services/analytics/analytics_controller.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Zelmor::Glinterra
{
namespace
{
const std::map<std::string, AnalyticsEvent> glinterraCustomEventDict{
    {"rewarded_level_endscreen", AnalyticsEvent::c_rewarded_level_endscreen},
    {"rewarded_hint", AnalyticsEvent::c_rewarded_hint},
    {"rewarded_bomb", AnalyticsEvent::c_rewarded_bomb},
    {"rewarded_freeze", AnalyticsEvent::c_rewarded_freeze},
    {"booster_shuffle", AnalyticsEvent::c_booster_shuffle},
    {"booster_hint", AnalyticsEvent::c_booster_hint},
    {"booster_bomb", AnalyticsEvent::c_booster_bomb},
    {"booster_freeze", AnalyticsEvent::c_booster_freeze},
};

/// The member for a match count in the series that begins with `first`, if that count is reported.
std::optional<AnalyticsEvent> MatchCountEvent(AnalyticsEvent first, int count)
{
    constexpr std::array COUNTS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
    constexpr int NUMBER_STEP = 10;

    const auto found = std::ranges::find(COUNTS, count);
    if (found == COUNTS.end())
        return std::nullopt;
    // The series must be numbered in steps of 10 in the order of COUNTS. A count of 15 sits at
    // index 10 and gives first + 100; 100 sits at index 20 and gives first + 200; 11 is not listed
    // and gives nothing.
    return static_cast<AnalyticsEvent>(static_cast<int>(first) + NUMBER_STEP * (found - COUNTS.begin()));
}
} // namespace

void AnalyticsManager::OnCreate()
{
    s_latest = *this;
    analyticsControllers = Owner().FindAll<IAnalyticsController>();
}

void AnalyticsManager::OnStart()
{
    for (IAnalyticsController* controller : analyticsControllers)
        controller->Init();
}

void AnalyticsManager::OnDestroy()
{
    // The list is shared, so an older manager destroyed after a newer one was created must not
    // empty the newer one's list.
    if (s_latest == this)
        analyticsControllers.clear();
}

void AnalyticsManager::LogEvent(const std::string& name)
{
    for (IAnalyticsController* controller : analyticsControllers)
        controller->LogEvent(name);
}

// Goes out as text, so it does not depend on the events that a controller prepared.
void AnalyticsManager::LogEvent(AnalyticsEvent event)
{
    LogEvent(EventName(event));
}

void AnalyticsManager::LogPreparedEvent(AnalyticsEvent event)
{
    for (IAnalyticsController* controller : analyticsControllers)
        controller->LogEvent(event);
}

// Names outside the table are ignored without a log line.
void AnalyticsManager::LogGlinterraEvent(const std::string& name)
{
    const auto found = glinterraCustomEventDict.find(name);
    if (found == glinterraCustomEventDict.end())
        return;
    LogEvent(found->second);
    Log::Info("{}", EventName(found->second));
}

void AnalyticsManager::LogOnlineMatchStartedEvent(int count)
{
    LogPreparedEvent(AnalyticsEvent::c_start_match);
    if (const auto event = MatchCountEvent(AnalyticsEvent::c_match_start_1, count))
        LogPreparedEvent(*event);
}

void AnalyticsManager::LogOnlineMatchEndedEvent(int count)
{
    LogPreparedEvent(AnalyticsEvent::c_end_match);
    if (const auto event = MatchCountEvent(AnalyticsEvent::c_match_end_1, count))
        LogPreparedEvent(*event);
}

// c_solo_match_start_1 serves only to test the count; the text sent is composed instead. Count 15
// at difficulty 2 sends c_solo_match_bot_difficulty_2_start_15, while count 11 sends just the
// general event.
void AnalyticsManager::LogSoloMatchStartedEvent(int count, int difficulty)
{
    LogPreparedEvent(AnalyticsEvent::c_solo_match_start);
    if (MatchCountEvent(AnalyticsEvent::c_solo_match_start_1, count))
        LogEvent(fmt::format("c_solo_match_bot_difficulty_{}_start_{}", difficulty, count));
}

void AnalyticsManager::LogSoloMatcWinCountEvent(int difficulty)
{
    LogEvent(fmt::format("c_solo_difficulty_{}_win", difficulty));
}

void AnalyticsManager::LogSoloMatcLoseCountEvent(int difficulty)
{
    LogEvent(fmt::format("c_solo_difficulty_{}_lose", difficulty));
}
} // namespace Zelmor::Glinterra
