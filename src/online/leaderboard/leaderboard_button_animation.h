// The endless play for attention of the menu's leaderboard button.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class ShineEffect;

class LeaderboardButtonAnimation : public Component
{
public:
    Handle<Object> clockTransform;
    Handle<ShineEffect> shineEffect;
    Handle<Object> glowCanvasGroup;

private:
    void OnEnable() override;
    Routine Animate();
};
} // namespace Zelmor::Glinterra
