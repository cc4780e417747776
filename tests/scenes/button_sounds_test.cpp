#include "engine/ui/control.h"
#include "game/sound/button_click.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

using namespace Zelmor::Glinterra;

namespace
{
using ButtonSounds = AppTest;

/// The buttons and switches of the scene, hidden ones too, that make no sound when they are pressed.
std::vector<std::string> SilentButtons()
{
    std::vector<std::string> silent;
    for (const Object* root : {&Scenes::Root(), &Scenes::KeptRoot()})
        for (const Button* button : root->FindAll<Button>(Search::InactiveToo))
            if (!button->Owner().Find<Zelmor_ButtonClick>())
                silent.push_back(std::string(button->Owner().Name()));
    return silent;
}
} // namespace

TEST_F(ButtonSounds, EveryButtonOfTheMenuAndTheLevelsIsHeard)
{
    for (const char* scene : {"Main", "Game", "Tutorial"})
    {
        Start({.scene = scene, .preferences = {{"Tutorial", scene == std::string_view("Tutorial") ? 1 : 0}}});
        RunFrames(2);
        EXPECT_THAT(SilentButtons(), testing::IsEmpty()) << scene;
    }
}
