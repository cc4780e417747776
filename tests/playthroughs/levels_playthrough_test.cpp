// The bot plays the packaged levels by taps alone, without boosters. Set GLINTERRA_EVERY_LEVEL=1 to play them all:
//   GLINTERRA_EVERY_LEVEL=1 ctest --test-dir build -R LevelsPlaythrough
#include "game/level/level_catalog.h"
#include "support/level_test.h"

#include <cstdlib>

namespace Zelmor::Glinterra
{
namespace
{
class LevelsPlaythrough : public LevelTest, public testing::WithParamInterface<std::string>
{
};

/// The first dozen, the first of each special tile, and a spread of the rest.
bool IsInSpread(int level)
{
    constexpr int SPREAD = 37;
    return level <= 12 || level == 16 || level == 21 || level % SPREAD == 0;
}

bool PlaysEveryLevel()
{
    const char* every = std::getenv("GLINTERRA_EVERY_LEVEL");
    return every && std::string_view(every) == "1";
}
} // namespace

TEST_P(LevelsPlaythrough, TheBotClearsTheLevelsWithoutBoosters)
{
    const std::string& list = GetParam();
    for (int level = 1; level <= LevelCatalog::Count(list); ++level)
    {
        if (!PlaysEveryLevel() && !IsInSpread(level))
            continue;
        SCOPED_TRACE(LevelCatalog::FileName(list, level));
        StartLevel(level, {.preferences = {{"c_use_level_group", list}}});
        // The reminders' question comes with the first level that has one.
        RunFrames(2);
        if (CanPress("notificationRefuseButton"))
            Press("notificationRefuseButton");
        const bool isCleared = playtest::PlayBoard([] { ASSERT_EQ(playtest::BoardFault(), ""); });
        EXPECT_TRUE(isCleared) << Rows();
        EXPECT_FALSE(Data::GameManager->IsOver() && playtest::TilesLeft() > 0) << "lost with " << Rows();
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, LevelsPlaythrough, testing::Values("main", "a", "b", "c", "d", "e", "f", "g"),
                         [](const auto& info) { return info.param; });
} // namespace Zelmor::Glinterra
