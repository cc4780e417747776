/*
 * Scales and shifts `world` so that the camera's own position lands in the stage's middle, again
 * on creation, size changes and late updates.
 */
#include "engine/graphics/camera.h"

#include "engine/scene/scenes.h"

void Camera::SetOrthographicSize(float size)
{
    m_orthographicSize = size;
    Project();
}

float Camera::Aspect()
{
    return Scenes::StageSize().x / Scenes::StageSize().y;
}

void Camera::Project()
{
    if (!world)
        return;
    // With size 5, a stage 1000 units high shows 10 world units of 100 each.
    const float stageUnits = Scenes::StageSize().y / (2 * m_orthographicSize);
    world->SetScale(stageUnits).SetRasterScale(stageUnits).SetPosition(-Owner().Position() * stageUnits);
}
