// Remembers which of the map's one-time decorations have played.
#pragma once

#include "core/singleton_behaviour.h"

#include <string>
#include <unordered_set>

namespace Zelmor::Glinterra
{
// Names are kept in memory only, in a set, so recording one twice changes nothing. Two decorations
// that share a name count as one, and both may play again once the set is cleared.
class ScrollAnimationManager final : public SingletonBehaviour<ScrollAnimationManager>
{
public:
    void AnimationPlayed(std::string animationName) { playingAnimationHashSet.insert(std::move(animationName)); }
    bool IsAnimationPlayed(const std::string& animationName) const
    {
        return playingAnimationHashSet.contains(animationName);
    }
    void ClearPlayedAnimations() { playingAnimationHashSet.clear(); }

private:
    std::unordered_set<std::string> playingAnimationHashSet;
};
} // namespace Zelmor::Glinterra
