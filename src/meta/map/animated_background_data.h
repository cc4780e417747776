// One page of the level map: its picture, the places of its level buttons and its decorations.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/motion/skeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelmor::Glinterra
{
/// A decoration: a skeleton placed on the page, and the animation of it that plays.
struct AnimationData
{
    std::shared_ptr<const Skeleton> animationAsset;
    Vec2 position;
    std::string name;
};

struct AnimatedBackgroundData
{
    Picture background;
    int id = 0;
    /// In path order, from the page's centre. There is one button for each.
    std::vector<Vec2> levelPositions;
    /// The page's first slot in the cycle of levels, from 1.
    int levelStart = 1;
    /// These loop for as long as the page is shown.
    std::vector<AnimationData> loopAnimations;
    /// These play once each time the page comes to the middle of the screen.
    std::vector<AnimationData> playOnceAnimations;
};
} // namespace Zelmor::Glinterra
