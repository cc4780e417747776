#include "online/duel/duel_tutorial_manager.h"

#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "support/app_test.h"

namespace Zelmor::Glinterra
{
namespace
{
/// The menu on the level at which duels open, for a player who has a name and a face but never duelled.
class DuelIntroduction : public AppTest
{
protected:
    void StartMenu(bool forced)
    {
        Start({.scene = "Main", .preferences = {{"CurrentLevel;", 15}, {"rc_force_duel", forced ? 1 : 0}}});
        playtest::Wait(1);
    }

    static Zelmor_Main& Main() { return *Zelmor_Main::Instance(); }
};
} // namespace

TEST_F(DuelIntroduction, TheForcedWalkLetsOnlyTheDuelTabThrough)
{
    StartMenu(true);
    EXPECT_FALSE(CanPress("okButton"));
    Press("duelWalkNextButton");
    EXPECT_FALSE(CanPress("duelWalkNextButton"));
    EXPECT_TRUE(Main().tutorialManager->IsTutorialActive());

    Press("leaderboardButton");
    EXPECT_TRUE(Main().tabbedPane->HomeSelected());
    Press("duelButton");
    EXPECT_TRUE(WaitUntil([] { return Main().avatarSelectionWindow->IsOpen(); }, 2));
}

TEST_F(DuelIntroduction, BothButtonsOfTheUnlockedPopupPointAtTheDuelTabForThreeSeconds)
{
    for (const char* button : {"okButton", "popupCloseButton"})
    {
        StartMenu(false);
        Press(button);
        const Object& hand = *Main().tutorialManager->handNoForce;
        EXPECT_TRUE(hand.IsActive()) << button;
        playtest::Wait(2.8f);
        EXPECT_TRUE(hand.IsActive()) << button;
        playtest::Wait(0.4f);
        EXPECT_FALSE(hand.IsActive()) << button;
        // The popup shows once, and a restart keeps what the last run stored.
        EXPECT_EQ(Stored().GetInt("duel_tutorial"), 1);
        Stored().DeleteKey("duel_tutorial");
    }
}
} // namespace Zelmor::Glinterra
