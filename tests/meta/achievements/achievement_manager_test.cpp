/*
 * Checks how an unlock travels from the manager to the achievement service, and which moments of
 * play earn one. The first fixture installs a service that can refuse sign-in or reports, then
 * drives the manager directly. An unlock is stored under ach_earned_ at once, offered again by a
 * later Init or TryUnlock until the service accepts it, and then marked under ach_sent_. The
 * second fixture plays levels and reads back the stored ach_earned_ marks.
 */
#include "meta/achievements/achievement_manager.h"

#include "platform/achievements/desktop_achievements.h"
#include "platform/services.h"
#include "support/engine_test.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

using namespace Zelmor::Glinterra;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct MoodyService : platform::DesktopAchievements
{
    Async<bool> Authenticate() override { return letsIn ? DesktopAchievements::Authenticate() : No(); }
    Async<bool> ReportProgress(std::string_view id, int percent) override
    {
        // Recorded before the answer is chosen, so a refused report still counts as an attempt.
        reports.emplace_back(id);
        return takesReports ? DesktopAchievements::ReportProgress(id, percent) : No();
    }

    static Async<bool> No()
    {
        const Promise<bool> promise;
        promise.Resolve(false);
        return promise.Result();
    }

    bool letsIn = true;
    bool takesReports = true;
    std::vector<std::string> reports;
};

class Achievements : public EngineTest
{
protected:
    std::vector<std::string> TakeReports()
    {
        // Answers arrive through promises, so a few frames pass first. The exchange empties the
        // list, and each check sees just the reports made since the last one.
        RunFrames(4);
        return std::exchange(service.reports, {});
    }

    // Must stay above the manager: members are built in declaration order, so the service is
    // installed before the manager exists.
    MoodyService& service = platform::Install<platform::Achievements, MoodyService>();
    AchievementManager manager;
};

class AchievementsInPlay : public LevelTest
{
protected:
    /// The keys that the player has earned so far.
    static std::vector<std::string> Earned()
    {
        std::vector<std::string> earned;
        // The result follows the order of KEYS, not the order of earning, and the comparisons
        // below depend on that.
        for (const std::string_view key : AchievementIds::KEYS)
        {
            if (Stored().GetInt("ach_earned_" + std::string(key)) == 1)
                earned.emplace_back(key);
        }
        return earned;
    }
};
} // namespace

TEST_F(Achievements, AnUnlockIsReportedUntilTheServiceConfirmsIt)
{
    AchievementIds::Configure({{"glinterra", "id-9"}});
    service.letsIn = false;
    manager.Init();
    manager.TryUnlock(Achievement::glinterra);
    manager.TryUnlock(Achievement::fresh_look);
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(preferences.GetInt("ach_earned_glinterra"), 1);

    service.letsIn = true;
    service.takesReports = false;
    manager.Init();
    // Both waiting unlocks go out, glinterra under its configured id and fresh_look, which has
    // none, under its key.
    EXPECT_THAT(TakeReports(), ElementsAre("fresh_look", "id-9"));

    service.takesReports = true;
    manager.TryUnlock(Achievement::fresh_look);
    EXPECT_THAT(TakeReports(), ElementsAre("fresh_look"));
    manager.TryUnlock(Achievement::fresh_look);
    manager.Init();
    // The repeated unlock of the confirmed fresh_look sends nothing. Init sends glinterra alone,
    // whose earlier report was refused.
    EXPECT_THAT(TakeReports(), ElementsAre("id-9"));
    EXPECT_EQ(preferences.GetInt("ach_sent_glinterra"), 1);
}

TEST_F(Achievements, NothingIsEarnedShortOfItsConditionOrWithoutAnId)
{
    manager.Init();
    RunFrames(2);
    manager.CheckTop100(0);
    manager.CheckTop100(101);
    manager.IncrementAndCheck(Achievement::helping_hand, 9, 10);
    // An empty id earns nothing and leaves no mark, although the key is a real one.
    manager.TryUnlock("", "star_master");
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(preferences.GetInt("ach_count_helping_hand"), 9);
    EXPECT_FALSE(preferences.HasKey("ach_earned_star_master"));

    manager.CheckTop100(100);
    manager.IncrementAndCheck(Achievement::helping_hand, 10, 10);
    EXPECT_THAT(TakeReports(), ElementsAre("apex_duellist", "helping_hand"));
}

TEST_F(AchievementsInPlay, TheFirstMatchLevelsAndLifetimeStarsEarnThem)
{
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 4}}});
    TapPair({1, 1}, {2, 1});
    playtest::Wait(1);
    std::vector<std::string> earned{"first_connection"};
    EXPECT_EQ(Earned(), earned);

    struct LevelEnd
    {
        int level;
        int lifetimeStars;
        std::vector<std::string> newlyEarned;
    };
    // Marks survive each new start, so every row lists just what it adds. Keep the names in KEYS
    // order: level 5 adds one, 20 with 500 stars adds two, and 99 with 1999 adds none.
    const LevelEnd levelEnds[] = {
        {4, 499, {}},
        {5, 499, {"island_hopper"}},
        {20, 500, {"star_gatherer", "map_explorer"}},
        {99, 1999, {}},
        {100, 2000, {"star_master", "glinterra"}},
    };
    for (const LevelEnd& end : levelEnds)
    {
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", end.level}, {"CollectedStar", end.lifetimeStars}}});
        Data::GameManager->CheckIfLevelCleared(true);
        playtest::Wait(3);
        earned.insert(earned.end(), end.newlyEarned.begin(), end.newlyEarned.end());
        EXPECT_EQ(Earned(), earned) << "after level " << end.level;
    }
}
