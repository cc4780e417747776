// The base of the components that draw. An object has at most one; a disabled one draws nothing.
#pragma once

#include "engine/scene/component.h"

class Painter;

class Graphic : public Component
{
public:
    /// Multiplies the colours of all that it draws.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    /// Called for each frame in which it is visible, with the painter set to its object's space, tint and opacity.
    virtual void Draw(Painter& painter) = 0;

private:
    Color m_tint;
};
