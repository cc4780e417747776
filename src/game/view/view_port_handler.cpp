/*
 * Derives the camera's size and the view rectangle from UnitsSize and the screen's aspect.
 */
#include "game/view/view_port_handler.h"

#include "engine/graphics/camera.h"

namespace Zelmor::Glinterra
{
void Zelmor_ViewPortHandler::OnCreate()
{
    s_instance = this;
    ComputeResolution();
}

void Zelmor_ViewPortHandler::ComputeResolution()
{
    // Landscape with 10 units and an aspect of 2 gives height 5, hence width 10.
    const float height = constraint == Constraint::Portrait ? UnitsSize : UnitsSize / Camera::Aspect();
    Owner().Get<Camera>().SetOrthographicSize(height / 2);
    m_view = Rect::Around(Owner().Position(), {height * Camera::Aspect(), height});
}
} // namespace Zelmor::Glinterra
