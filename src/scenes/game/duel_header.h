// What a duel adds to the level scene: the manager, the opponent search, the header and the result.
#pragma once

#include "scenes/game/hud.h"

namespace Zelmor::Glinterra
{
class PausePanel;

/// Outside a duel only the manager is built, which leaves the level's own panels as they are.
void BuildDuel(Object& root, const LevelParts& level, const HudParts& hud, PausePanel& pause);

// The parts, each in a file of its own.
class DuelTopPanel;
DuelTopPanel& BuildDuelHeader(Object& windows, PausePanel& pause);
void BuildDuelSearch(Object& windows);
void BuildDuelResult(Object& windows, Zelmor_GameManager& controller);
} // namespace Zelmor::Glinterra
