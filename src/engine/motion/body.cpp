#include "engine/motion/body.h"

#include "engine/time/time.h"

void Body::OnFixedUpdate()
{
    velocity += (std::exchange(m_force, {}) / mass + gravity) * Time::FIXED_DELTA;
}

// Moved every frame: at 50 fixed steps a second, one frame in six would stand still.
void Body::OnUpdate()
{
    Owner().SetPosition(Owner().Position() + velocity * Time::Delta());
    Owner().SetRotation(Owner().Rotation() + spin * Time::Delta());
}
