/*
 * Opens the unlock window in a running level and follows one locked item from the draw to its use.
 * StartWithLocked stores a single key as locked, starts the level and hands back the window. The
 * tests then open it, either through the UI manager for a draw among the kinds or directly for one
 * kind, press its buttons and read the outcome from Data. In the random draw the key goes from 1,
 * locked, to -1 as soon as its item is offered.
 */
#include "meta/rewards/unlock_item_window.h"

#include "engine/ui/image.h"
#include "support/level_test.h"

#include <functional>

namespace Zelmor::Glinterra
{
namespace
{
using Tab = Zelmor_CustomItem::Tab;

class UnlockInALevel : public LevelTest
{
protected:
    /// A level in which only the item under this locked key is still locked.
    UnlockItemWindow& StartWithLocked(const std::string& lockedKey, std::uint64_t seed = 1)
    {
        Launch launch;
        launch.preferences.emplace(lockedKey, 1);
        launch.seed = seed;
        StartLevel(12, launch);
        playtest::Wait(1);
        return *Scenes::Root().FindFirst<UnlockItemWindow>();
    }
};

// Picked by its place in the list, so a reordered list changes both the key and the expected set.
// The view owns no text and relies on the list's text outliving the tests.
const std::string_view CANDLES = Data::TileSetList()[33];

TEST_F(UnlockInALevel, ARandomUnlockFindsTheOneLockedItemWhateverTheKindDrawnFirstAndUsesIt)
{
    struct Case
    {
        // Kind, item id and "locked" joined together: AVATARS5locked is avatar 5.
        std::string lockedKey;
        std::string title;
        /// Takes the count of chosen tile sets that using the item should leave.
        std::function<void(int)> checkUsed;
    };
    const Case cases[] = {{"AVATARS5locked", "New avatar!", [](int) { EXPECT_EQ(Data::GetSelectedAvatar(), 5); }},
                          {"BACKGROUNDSbg4locked", "New background!",
                           [](int) {
                               EXPECT_EQ(Data::LoadString("BackgroundId"), "bg4");
                               EXPECT_EQ(Data::UiManager->backgrounds.front()->GetPicture(),
                                         Picture("backgrounds/bg4"));
                           }},
                          {"TILES" + std::string(CANDLES) + "locked", "New tile set!", [](int chosenSets) {
                               EXPECT_TRUE(Data::IsTileSetChosen(CANDLES));
                               EXPECT_EQ(Data::CustomTileSelected(), chosenSets);
                           }}};
    for (const Case& test : cases)
    {
        // The seed varies the kind that is drawn first. With one item locked, each draw has to end
        // at that item.
        for (const std::uint64_t seed : {1, 2, 3})
        {
            SCOPED_TRACE(test.lockedKey + " " + std::to_string(seed));
            UnlockItemWindow& window = StartWithLocked(test.lockedKey, seed);
            int skips = 0;
            // With an action set, the skip button runs it and leaves the window up, which is why
            // the use button can still be pressed below.
            window.SetSkipAction([&skips] { ++skips; });
            Data::UiManager->OpenPopupWindow(PopupWindowType::UnlockItem);
            ASSERT_TRUE(window.IsOpen());
            EXPECT_EQ(Data::LoadInt(test.lockedKey), -1) << "marked at once, so never drawn again";
            playtest::Wait(UnlockItemWindow::UNLOCK_SCALE_UP_DURATION);
            EXPECT_TRUE(Shows(test.title));
            EXPECT_FALSE(Board().AcceptsTaps());

            const int chosenSets = Data::CustomTileSelected();
            Press("skipButton");
            EXPECT_EQ(skips, 1);
            EXPECT_EQ(Data::CustomTileSelected(), chosenSets) << "skipping uses nothing";
            // The runs share a data folder, so the set may be chosen from the run before.
            const int expectedSets = chosenSets + (Data::IsTileSetChosen(CANDLES) ? 0 : 1);
            Press("useButton");
            // Using the item runs the skip action as well, so the count goes from 1 to 2.
            EXPECT_EQ(skips, 2);
            test.checkUsed(expectedSets);

            window.CloseWindow();
            Data::UiManager->OpenPopupWindow(PopupWindowType::UnlockItem);
            EXPECT_FALSE(window.IsOpen()) << "nothing is left to unlock";
        }
    }
}

TEST_F(UnlockInALevel, TheWheelsUnlockTriesItsOwnKindOnlyAndItsSkipCloses)
{
    UnlockItemWindow& window = StartWithLocked("AVATARS5locked");
    window.OpenWindowWithSpecificReward(Tab::BACKGROUNDS);
    // Only an avatar is locked, so a request for a background opens nothing and leaves the key at
    // 1, still there for the next request.
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Data::LoadInt("AVATARS5locked"), 1);

    window.OpenWindowWithSpecificReward(Tab::AVATARS);
    ASSERT_TRUE(window.IsOpen());
    // No skip action is set in this test, so the button closes the window and the board takes taps
    // again.
    Press("skipButton");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_NE(Data::GetSelectedAvatar(), 5);
    EXPECT_TRUE(Board().AcceptsTaps());
}
} // namespace
} // namespace Zelmor::Glinterra
