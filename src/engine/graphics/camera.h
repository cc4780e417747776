// An orthographic view of a world that has units of its own.
#pragma once

#include "engine/scene/component.h"

/// The children of `world` are placed in world units. The camera moves and scales that object, so that the point at the
/// camera object's own Position is in the middle of the screen.
class Camera final : public Component
{
public:
    /// Half the visible height, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);

    /// The screen's width over its height.
    static float Aspect();

    /// A child of an object that fills the stage.
    Handle<Object> world;

private:
    void OnCreate() override { Project(); }
    void OnLateUpdate() override { Project(); }
    void Project();

    float m_orthographicSize = 5;
};
