// Counts the seconds spent in the menu and in levels, and reports both when the app quits.
#pragma once

#include "core/singleton_behaviour.h"

namespace Zelmor::Glinterra
{
class GameStateController final : public SingletonBehaviour<GameStateController>
{
public:
    /// Set after a duel that used the last ticket. The menu then opens on the duel tab, and clears it.
    bool ShowDuelAtStart() const { return showDuelAtStart; }
    void SetShowDuelAtStart(bool show) { showDuelAtStart = show; }

private:
    void OnCreate() override;
    void OnApplicationQuit() override { LogSpentTime(); }

    Routine SpentTimeTimer();
    void OnSceneLoaded(const std::string& scene);
    void LogSpentTime() const;

    bool showDuelAtStart = false;
    bool mainMenuLoaded = true;
    bool pauseTimer = false;
    int mainSpentTime = 0;
    int gameSpentTime = 0;
};
} // namespace Zelmor::Glinterra
