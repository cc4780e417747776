/*
 * Moves a progress between 0 and 1 by the frame's time, up or down, and hands the curve's value
 * there to Apply, which writes it to the object.
 */
#include "engine/motion/curve_tween.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

void CurveTween::PlayForward()
{
    Play(1);
}

void CurveTween::PlayReverse()
{
    Play(-1);
}

void CurveTween::Play(float direction)
{
    m_direction = direction;
    m_playing = true;
    SetEnabled(true);
}

void CurveTween::Rewind()
{
    m_progress = m_direction > 0 ? 0 : 1;
    Apply(m_direction > 0 ? from : to);
}

void CurveTween::OnUpdate()
{
    if (!m_playing)
        return;

    m_progress += m_direction * (duration > 0 ? Time::Delta() / duration : 1);
    const bool atEnd = m_direction > 0 ? m_progress >= 1 : m_progress <= 0;
    // Keeps what it overshot: upwards 1.1 goes on from 0.1, downwards -0.1 from 0.9.
    if (atEnd && style == PlayStyle::Loop)
        m_progress -= m_direction;
    else if (atEnd && style == PlayStyle::PingPong)
        m_direction = -m_direction;
    m_progress = std::clamp(m_progress, 0.0f, 1.0f);
    Apply(m_progress == 1 ? to : Lerp(from, to, Evaluate(curve, m_progress)));

    if (atEnd && style == PlayStyle::Once)
    {
        // Cleared before the event, so a handler can play it again.
        m_playing = false;
        finished.Raise();
    }
}
