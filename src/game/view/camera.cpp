/*
 * Offsets the camera by a new random amount on each running frame until the shake's time is used
 * up, then puts it back at the rest position.
 */
#include "game/view/camera.h"

#include "engine/base/random.h"
#include "engine/time/time.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
void Zelmor_Camera::Shake(float duration)
{
    if (Data::IsVibrationOn())
        shakeDuration = duration;
}

void Zelmor_Camera::OnCreate()
{
    if (!Data::Camera)
        Data::Camera = this;
}

void Zelmor_Camera::OnUpdate()
{
    // While game time stands still the shake would never run out.
    if (shakeDuration > 0 && Time::Delta() > 0)
    {
        // Measured from the rest position, not the current one, so offsets don't add up to a
        // drift.
        Owner().SetPosition(m_restPosition + Random::Shared().InsideUnitSphere().XY() * shakeAmount);
        shakeDuration -= Time::Delta() * decreaseFactor;
    }
    else
    {
        Owner().SetPosition(m_restPosition);
    }
}
} // namespace Zelmor::Glinterra
