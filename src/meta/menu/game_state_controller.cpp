/*
 * One object lives through all scene changes, and its routine adds each second to the menu's total
 * or the levels'. Scene loads choose which through two flags, and both totals are sent on
 * quitting.
 */
#include "meta/menu/game_state_controller.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/state/const_strings.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

void GameStateController::OnCreate()
{
    SingletonBehaviour::OnCreate();
    // A doomed object must not subscribe or start a second timer.
    if (IsDoomed())
        return;
    Owner().KeepAcrossScenes();
    Scenes::Loaded().Subscribe(*this, &GameStateController::OnSceneLoaded);
    StartRoutine(SpentTimeTimer());
}

Routine GameStateController::SpentTimeTimer()
{
    while (true)
    {
        // The wait comes first, so only full seconds are counted.
        co_await Seconds(1);
        if (!pauseTimer)
            ++(mainMenuLoaded ? mainSpentTime : gameSpentTime);
    }
}

void GameStateController::OnSceneLoaded(const std::string& scene)
{
    Log::Info("OnSceneLoaded: {}", scene);
    // A scene not named here changes neither flag, so its time goes on as before.
    if (scene == MAIN_SCENE || scene == GAME_SCENE)
    {
        pauseTimer = false;
        mainMenuLoaded = scene == MAIN_SCENE;
    }
    else if (scene == TUTORIAL_SCENE)
    {
        // Tutorial time goes to neither total, until the menu or a level loads.
        pauseTimer = true;
    }
}

void GameStateController::LogSpentTime() const
{
    Log::Info("home_spent_time: {}game_spent_time: {}", mainSpentTime, gameSpentTime);
    FirebaseAnalyticsController::LogFirebaseParametricEvent(
        "c_spent_time", {{"home_spent_time", mainSpentTime}, {"game_spent_time", gameSpentTime}});
}
} // namespace Zelmor::Glinterra
