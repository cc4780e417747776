// The menu's leaderboard tab: its content and its icon.
#pragma once

class Canvas;
class Label;
class Object;

namespace Zelmor::Glinterra
{
struct LeaderboardParts
{
    Canvas& canvas;
    Label& title;
};

/// Fills the parent. It starts hidden; show it by its canvas and keep it active, as the boards arrive at any time.
LeaderboardParts BuildLeaderboardScreen(Object& parent);

/// A trophy that swells, shakes, shines and glows.
Object& BuildLeaderboardIcon(Object& parent, float size);
} // namespace Zelmor::Glinterra
