// Springs its object to full size each time the canvas around it comes into view.
#pragma once

#include "engine/scene/component.h"

namespace kit
{
class PopInMotion final : public Component
{
private:
    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnLateUpdate() override;
    void Restart();

    float m_progress = 1;
};
} // namespace kit
