#include "meta/menu/game_state_controller.h"

#include "support/app_test.h"

#include <fmt/format.h>

using PlayTime = AppTest;

TEST_F(PlayTime, TheMenuAndTheLevelsAreCountedApartAndTheTutorialNot)
{
    Start({.scene = "Main", .preferences = {{"Tutorial", 0}}});
    playtest::Wait(10);
    Scenes::Load("Game");
    playtest::Wait(60);
    // A scene that holds no game of its own, in place of the tutorial.
    Scenes::Register("Tutorial", {[](Object&) {}});
    Scenes::Load("Tutorial");
    playtest::Wait(30);
    Quit();

    // To within a second, either way.
    bool reported = false;
    for (int home = 9; home <= 11; ++home)
        for (int game = 59; game <= 61; ++game)
            reported |= log.Has(fmt::format("home_spent_time: {}game_spent_time: {}", home, game));
    EXPECT_TRUE(reported);
}
