/*
 * Checks the stored game state through the static reads and writes of Data. Each test seeds or
 * inspects the preferences, so a value's way into storage and back out of it is covered as well as
 * the value itself. Broken or impossible entries must read as a new player's, and the hard levels
 * must follow the group that the remote config controller picks up from the preferences.
 */
#include "game/state/data.h"

#include "core/saves/preference_extensions.h"
#include "services/remote_config/firebase_controller.h"
#include "support/engine_test.h"

using namespace Zelmor::Glinterra;
using Zelmor::ZelmorLibs::Utils::PreferenceExtensions::EntryName;

namespace
{
class DataTest : public EngineTest
{
protected:
    // Begins a new run before reading, so the answer has to come from storage and not from the run
    // that wrote it.
    static int LevelAfterRestart()
    {
        Data::BeginRun();
        return Data::CurrentLevel();
    }

    // The group must be stored before the controller is made. The controller is destroyed again,
    // with a frame to let it go, so a second call in the same test starts with a fresh one.
    std::vector<int> HardLevelsOf(const char* group)
    {
        preferences.SetString("c_use_level_group", group);
        Object& controller = Make<FirebaseController>().Owner();
        RunFrames(1);

        std::vector<int> hard;
        // Starts below level 1 and runs well past 150, the highest level expected by the tests, so
        // a rule that leaks beyond either end shows up.
        for (int level = -20; level < 540; ++level)
            if (Data::IsHardLevel(level))
                hard.push_back(level);
        controller.Destroy();
        RunFrames(1);
        return hard;
    }
};

std::vector<int> Steps(int first, int last, int step)
{
    std::vector<int> levels;
    for (int level = first; level <= last; level += step)
        levels.push_back(level);
    return levels;
}
} // namespace

TEST_F(DataTest, ANewPlayerHasFourteenTileSetsAndNothingStored)
{
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_TRUE(Data::IsTutorial());
    EXPECT_EQ(Data::BackgroundId(), "bg10");
    EXPECT_EQ(Data::GetSelectedAvatar(), -1);

    std::vector<std::string> sets = Data::TileCustomId();
    EXPECT_EQ(sets.size(), 34u);
    // The list keeps 34 slots, of which 20 are empty here. Erasing the empty ones leaves the
    // fourteen names.
    std::erase(sets, "");
    EXPECT_EQ(sets,
              (std::vector<std::string>{"icecream", "makeup", "fruits", "sports", "instruments", "crowns", "seaanimals",
                                        "cakes", "emoji", "animals", "monsters", "office", "faces", "cactus"}));
    EXPECT_EQ(sets, Data::DefaultTileSets());
    // Reading defaults must not write them.
    EXPECT_TRUE(preferences.All().empty());
}

TEST_F(DataTest, MovesAPlainLevelIntoItsSafeEntry)
{
    preferences.SetInt("CurrentLevel;", 12);
    EXPECT_EQ(Data::CurrentLevel(), 12);
    EXPECT_EQ(preferences.GetInt("CurrentLevel;"), -1);
    EXPECT_TRUE(preferences.HasKey(EntryName("safeCurrentLevel;")));
    EXPECT_EQ(LevelAfterRestart(), 12);

    Data::SetCurrentLevel(13);
    EXPECT_EQ(LevelAfterRestart(), 13);
    EXPECT_EQ(Data::SaveTileSkin(), "13CurrentTileSkin");
}

TEST_F(DataTest, KeepsACopyOfASafeEntryThatCannotBeDecoded)
{
    preferences.SetString(EntryName("safeCurrentLevel;"), "scrambled");
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_TRUE(log.Has("can't be decoded"));

    Data::SetCurrentLevel(2);
    EXPECT_EQ(LevelAfterRestart(), 2);
    // The next write would destroy the undecodable text, so it is kept under a "damaged" name.
    EXPECT_EQ(preferences.GetString("damagedsafeCurrentLevel;"), "scrambled");
}

TEST_F(DataTest, ImpossibleStoredValuesReadAsANewPlayers)
{
    preferences.SetInt("CurrentLevel;", -40);
    preferences.SetInt("CollectedGem", -3);
    preferences.SetInt("SelectedAvatar", 29);
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_EQ(Data::CollectedGem(), 0);
    EXPECT_EQ(Data::GetSelectedAvatar(), -1);
}

TEST_F(DataTest, RateUsIsHandledOnlyAtTheLevelThatItsMarkNames)
{
    // The mark of level 7 holds 7, its own level, and gives false. The mark of level 8 also holds
    // 7, which doesn't match, and gives true.
    preferences.SetInt("ShowRateUs7", 7);
    preferences.SetInt("ShowRateUs8", 7);
    Data::SetCurrentLevel(7);
    EXPECT_FALSE(Data::ShowRateUsInLevel());
    Data::SetCurrentLevel(8);
    EXPECT_TRUE(Data::ShowRateUsInLevel());
}

TEST_F(DataTest, HardLevelsFollowTheRemoteLevelGroup)
{
    // Both ends count: 15, 25 and so on to 145, fourteen levels in all.
    EXPECT_EQ(HardLevelsOf("f"), Steps(15, 145, 10));
    EXPECT_EQ(HardLevelsOf("g"), Steps(10, 150, 5));
    EXPECT_EQ(HardLevelsOf("a"), std::vector<int>());
}
