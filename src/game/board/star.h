// Carries a reward to its counter, has it counted there, and goes: the stars of a match, gems, flying bombs.
#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace Zelmor::Glinterra
{
class Zelmor_Star final : public Component
{
public:
    using Action = std::function<void()>;

    /// Waits, flies, and runs the action on arrival. In a duel it doesn't fly; in the tutorial the action never runs.
    void Collect(Action action, float delay);
    void RandomizeSpeed(float min, float max);

    /// The fraction of the flight that it covers in a second.
    float speed = 1;
    /// The star counter's icon, unless another is given.
    Handle<Object> target;
    /// The stars that the action adds to the level's, when the flyer carries any. A level that ends stores the
    /// stars still on their way at once, so the worth must be what the action will add when it lands.
    std::function<int()> worth;

    /// What it is worth now; nothing once it has landed or in the tutorial.
    int StarsCarried() const;

private:
    Routine Move(Vec2 start, Vec2 end, Action action, float delay);
    Routine Disappear(float delay, Action action);
};
} // namespace Zelmor::Glinterra
