// A value within a range, shown as the fill of an image.
#pragma once

#include "engine/scene/component.h"

class Image;

class Slider final : public Component
{
public:
    float MaxValue() const { return m_max; }
    Slider& SetRange(float min, float max);

    float Value() const { return m_value; }
    /// Keeps the value within the range, and raises `changed` when it changes.
    Slider& SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float Fraction() const;

    Slider& SetFillImage(Image& image);

    Event<float> changed;

private:
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    Handle<Image> m_fill;
};
