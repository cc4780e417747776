// Reads the level map's pages from assets/map/pages.json, where the top page comes first:
//
//   {"pages": [{"picture": "map/candy", "levels": 10, "phase": 0.5,
//               "loop": [{"skeleton": "map/lollipop", "position": [-300, 400], "animation": "sway"}],
//               "once": [{"skeleton": "map/balloon", "position": [280, -100], "animation": "rise"}]}]}
//
// The buttons follow a winding road up the page: "phase" (in turns) says where the first one lies on it, 0 for a road
// that sets off to the right and 0.5 to the left, and "swing" (optional) how far it winds to each side.
#pragma once

#include "meta/map/animated_background_data.h"

#include <string_view>

namespace Zelmor::Glinterra::MapPages
{
inline constexpr Vec2 PAGE_SIZE{960, 1280};
/// The buttons lie between these heights of a page, so that every one can be seen over the Play button when the page
/// is in the middle of the screen. The road runs on below and above them to the page's edges.
inline constexpr float LOWEST_BUTTON = -190;
inline constexpr float HIGHEST_BUTTON = 470;
inline constexpr float DEFAULT_SWING = 220;
/// The road's turns from a page's first button to its last. A whole number and a half, with a phase of 0 or 0.5,
/// leaves both in the middle, where the road meets the next pages head on.
inline constexpr float ROAD_TURNS = 1.5f;

/// The buttons' places on a page of `levels` levels, from the bottom up.
std::vector<Vec2> LevelPositions(int levels, float phase, float swing = DEFAULT_SWING);

/// Throws, saying what is wrong, for malformed pages or a skeleton without the animation named.
std::vector<AnimatedBackgroundData> Parse(std::string_view json);
std::vector<AnimatedBackgroundData> Load();
} // namespace Zelmor::Glinterra::MapPages
