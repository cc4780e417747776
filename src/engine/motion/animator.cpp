/*
 * Advances the current clip in the late update and writes each track's value at that time to its
 * target. SetTrigger picks a clip and starts it from 0; a clip that ends hands over to its next
 * one or to a looping idle clip. With no current clip nothing is written, so the objects keep
 * their last values.
 */
#include "engine/motion/animator.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace
{
float DurationOf(const Clip& clip)
{
    float duration = 0;
    for (const Track& track : clip.tracks)
        duration = std::max(duration, track.keys.back().time);
    return duration;
}

void Set(Object& object, Channel channel, float value)
{
    switch (channel)
    {
    case Channel::X: object.SetPosition({value, object.Position().y}); break;
    case Channel::Y: object.SetPosition({object.Position().x, value}); break;
    case Channel::Scale: object.SetScale(value); break;
    case Channel::ScaleX: object.SetScale({value, object.Scale().y}); break;
    case Channel::ScaleY: object.SetScale({object.Scale().x, value}); break;
    case Channel::Rotation: object.SetRotation(value); break;
    case Channel::Opacity: object.SetOpacity(value); break;
    }
}
} // namespace

Animator& Animator::SetIdle(Clip clip)
{
    // Taken before AddClip appends, so this is the index of the new state.
    m_current = m_idle = static_cast<int>(m_states.size());
    m_time = 0;
    return AddClip({}, std::move(clip));
}

Animator& Animator::AddClip(std::string trigger, Clip clip)
{
    for (Track& track : clip.tracks)
        if (!track.target)
            track.target = Owner();
    m_states.push_back({std::move(trigger), std::move(clip)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger)
{
    const auto state = std::ranges::find(m_states, trigger, &State::trigger);
    if (state == m_states.end())
        return;
    m_current = static_cast<int>(state - m_states.begin());
    m_time = 0;
}

void Animator::OnDisable()
{
    // Still active in the tree means that only the animator was disabled, so its place in the clip
    // is kept.
    if (Owner().IsActiveInTree())
        return;
    m_current = m_idle;
    m_time = 0;
}

void Animator::OnLateUpdate()
{
    if (m_current == NONE)
        return;

    const Clip& clip = m_states[m_current].clip;
    const float duration = DurationOf(clip);
    m_time += Time::Delta();
    // With a duration of 1.5, a time of 1.6 goes on from 0.1. A duration of 0 would make fmod give
    // NaN.
    if (clip.loop && duration > 0)
        m_time = std::fmod(m_time, duration);
    // Applied before the end is tested, so a clip that doesn't loop leaves its last values even
    // when the frame overshoots.
    Apply(clip);
    if (clip.loop || m_time < duration)
        return;

    // Chosen before `next` is tried, because SetTrigger changes nothing for an unknown trigger.
    m_current = m_idle != NONE && m_states[m_idle].clip.loop ? m_idle : NONE;
    m_time = 0;
    if (!clip.next.empty())
        SetTrigger(clip.next);
}

void Animator::Apply(const Clip& clip) const
{
    for (const Track& track : clip.tracks)
        if (track.target)
            Set(*track.target, track.channel, Sample(track.keys, m_time));
}
