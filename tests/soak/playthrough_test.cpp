// A new player's whole way through the game, by taps alone: the name and the avatar, the tutorial, then level after
// level from the map, with the duels, rewards, ads and questions that come on the way. The suite plays the first
// 25 levels; GLINTERRA_PLAYTHROUGH_LEVELS=540 plays them all, until the path begins again:
//   GLINTERRA_PLAYTHROUGH_LEVELS=540 build/glinterra_tests --gtest_filter='Playthrough.*'
#include "engine/scene/scenes.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "playtest/bot.h"
#include "services/remote_config/firebase_controller.h"
#include "support/app_test.h"

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;

int LevelsToPlay()
{
    const char* levels = std::getenv("GLINTERRA_PLAYTHROUGH_LEVELS");
    return levels ? std::atoi(levels) : 25;
}

class Playthrough : public AppTest
{
protected:
    /// The tutorial's open pair, or the bot's move. False when something in front of the board took the tap.
    static bool PlayMove()
    {
        if (!playtest::TapTutorialPair())
            return playtest::PlayMove(1);
        playtest::Wait(0.5f);
        return true;
    }

    /// What a player who wants to get on taps, in this order: on past the end of a level and the duel, through ads
    /// and gifts, and no to every question. One who wants a duel first opens the duel tab.
    static bool LeadOn(bool wantsDuel)
    {
        const bool isHome = Scenes::ActiveName() == MAIN_SCENE;
        if (const auto way = playtest::FindControl(isHome ? "duelButton" : "homeButton"); wantsDuel && way)
        {
            Tap(way->centre);
            RunFrames(30);
        }
        // After a duel, back to the levels.
        static constexpr std::array FORWARD{"adCloseButton",
                                            "nextButton",
                                            "duelHomeButton",
                                            "claimButton",
                                            "useButton",
                                            "playButton",
                                            "unlockButton",
                                            "notificationRefuseButton",
                                            "noThanksButton",
                                            "reviewCloseButton",
                                            "instructionNextButton",
                                            "okBtn",
                                            "messageOkBtn",
                                            "popupCloseButton",
                                            "closeButton",
                                            "giftCard1",
                                            "rewardButton",
                                            "closeBtn",
                                            "homeButton"};
        for (const char* name : FORWARD)
            if (const auto control = playtest::FindControl(name))
            {
                Tap(control->centre);
                return true;
            }
        // A booster's first use is free, and the board waits for it.
        const auto booster = Zelmor_Booster::Instance();
        if (booster && booster->firstTimeDimmer && booster->firstTimeDimmer->IsActiveInTree())
            for (const char* name : {"shuffleButton", "hintButton", "bombButton", "freezeButton"})
                if (const auto control = playtest::FindControl(name))
                {
                    Tap(control->centre);
                    return true;
                }
        return false;
    }
};
} // namespace

TEST_F(Playthrough, ANewPlayerGetsFromTheFirstLevelToTheLastByTaps)
{
    const int target = LevelsToPlay();
    Start({.preferences = {{NICK_NAME, ""}, {SELECTED_AVATAR, -1}}});
    Press("nicknameInput", 30);
    playtest::Type("Ana");
    Press("avatarButton");
    RunFrames(30);
    // The first avatar on offer.
    for (const auto& widget : playtest::ListWidgets())
        if (widget.reachable && widget.kind == "toggle")
        {
            Tap(widget.centre);
            break;
        }

    int level = 0;
    int wrapped = 0;
    int duels = 0;
    bool wasDuel = false;
    float stuckFor = 0;
    for (int step = 0; wrapped == 0 && level <= target; ++step)
    {
        ASSERT_LT(step, 200'000) << "no end in sight at level " << level;
        // A duel now and then, once they open.
        const int duelsOpenAt = FirebaseController::Instance()->c_duel_start_level();
        const bool wantsDuel = level > duelsOpenAt && duels * 10 <= level - duelsOpenAt && DuelTickets::Count() > 0;
        if (!(playtest::BoardTakesMoves() && PlayMove()) && !LeadOn(wantsDuel))
            playtest::Wait(0.2f);
        RunFrames(5);

        ASSERT_EQ(log.TakeErrors(), std::vector<std::string>()) << "at level " << level;
        const bool isDuel = Data::IsDuel() && Scenes::ActiveName() == GAME_SCENE;
        duels += isDuel && !wasDuel ? 1 : 0;
        wasDuel = isDuel;
        // The path turns back to the start after its last level.
        if (Data::CurrentLevel() < level)
        {
            ASSERT_EQ(Data::CurrentLevel(), 1) << "the level went back from " << level;
            ++wrapped;
        }
        const int before = level;
        level = std::max(level, Data::CurrentLevel());
        stuckFor = level == before ? stuckFor + 1 : 0;
        if (stuckFor >= 3000)
        {
            std::string controls;
            for (const auto& widget : playtest::ListWidgets())
                if (widget.reachable)
                    controls += " " + widget.name;
            FAIL() << "stuck at level " << level << " in " << Scenes::ActiveName() << " before" << controls;
        }
    }
    std::cout << fmt::format("reached level {} with {} duels{}\n", level, duels,
                             wrapped ? ", and the path began again" : "");
    EXPECT_GT(duels, 0);
}
} // namespace Zelmor::Glinterra
