/*
 * Holds a number within a range and shows it as an image's fill; SetRange and SetFillImage both
 * end in SetValue, which clamps, refreshes the fill and raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

#include <algorithm>

Slider& Slider::SetRange(float min, float max)
{
    m_min = min;
    m_max = std::max(min, max);
    return SetValue(m_value);
}

Slider& Slider::SetValue(float value)
{
    const float before = std::exchange(m_value, std::clamp(value, m_min, m_max));
    // Refreshed even when the value stays the same, since the range or the image may be new.
    if (m_fill)
        m_fill->SetFill(Fraction());
    if (m_value != before)
        changed.Raise(m_value);
    return *this;
}

float Slider::Fraction() const
{
    // A range without width gives 0 instead of a division by zero.
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

Slider& Slider::SetFillImage(Image& image)
{
    m_fill = image;
    return SetValue(m_value);
}
