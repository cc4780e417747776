/*
 * Keeps a queue of animations, moves the time along it in the late update, and poses and draws the
 * bones when painted. The front entry plays, and the others wait for its end. Poses are worked out
 * anew from the rest pose at each drawing, so between frames only the queue, the time and what the
 * bones' rasters hold matter.
 */
#include "engine/motion/skeleton_player.h"

#include "engine/graphics/painter.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void SkeletonPlayer::SetSkeleton(std::shared_ptr<const Skeleton> skeleton)
{
    m_skeleton = std::move(skeleton);
    m_bones.assign(m_skeleton ? m_skeleton->bones.size() : 0, {});
    // The entries point into the skeleton that was just replaced, so they can't stay.
    Clear();
}

void SkeletonPlayer::Play(std::string_view animation, Repeat repeat)
{
    // An unknown name throws only after this, which leaves the queue empty and the bones in their
    // rest pose.
    Clear();
    Queue(animation, repeat);
}

void SkeletonPlayer::Queue(std::string_view animation, Repeat repeat)
{
    // Without a skeleton any name throws, so SetSkeleton has to come first.
    if (m_skeleton)
        for (const auto& candidate : m_skeleton->animations)
            if (candidate.name == animation)
                return m_entries.push_back({&candidate, repeat});
    throw std::invalid_argument("The skeleton has no animation \"" + std::string(animation) + "\"");
}

void SkeletonPlayer::Clear()
{
    m_entries.clear();
    m_time = 0;
}

void SkeletonPlayer::Advance(float seconds)
{
    if (m_entries.empty())
        return;
    m_time += seconds;
    // Left-over time goes to the next entry: 1.2 seconds into an animation of 1 second is 0.2 into
    // the one after. An entry that repeats forever also gives way at the end of its round once
    // another is queued. The last entry stays.
    while (m_entries.size() > 1 && m_time >= m_entries.front().animation->duration)
    {
        m_time -= m_entries.front().animation->duration;
        m_entries.erase(m_entries.begin());
    }
    const auto [animation, repeat] = m_entries.front();
    const bool loops = repeat == Repeat::Forever && animation->duration > 0;
    // An entry that plays once stops at its duration and holds that pose. One without a length
    // does so even when it repeats, as fmod by 0 gives NaN.
    m_time = loops ? std::fmod(m_time, animation->duration) : std::min(m_time, animation->duration);
}

std::string_view SkeletonPlayer::CurrentAnimation() const
{
    return m_entries.empty() ? std::string_view() : m_entries.front().animation->name;
}

void SkeletonPlayer::OnLateUpdate()
{
    Advance(Time::Delta());
}

void SkeletonPlayer::ApplyAnimation()
{
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        m_bones[i].pose = m_skeleton->bones[i].rest;
    if (m_entries.empty())
        return;

    for (const auto& track : m_entries.front().animation->tracks)
    {
        Skeleton::Pose& pose = m_bones[track.bone].pose;
        const float value = Sample(track.keys, m_time);
        switch (track.channel)
        {
        case Channel::X: pose.position.x += value; break;
        case Channel::Y: pose.position.y += value; break;
        case Channel::Rotation: pose.rotation += value; break;
        // Sets both axes, so it has to come before a track for a single axis, as Parse orders
        // them.
        case Channel::Scale: pose.scale = {value, value}; break;
        case Channel::ScaleX: pose.scale.x = value; break;
        case Channel::ScaleY: pose.scale.y = value; break;
        case Channel::Opacity: pose.opacity = value; break;
        }
    }
}

void SkeletonPlayer::Draw(Painter& painter)
{
    ApplyAnimation();
    for (std::size_t i = 0; i < m_bones.size(); ++i)
    {
        const Skeleton::Bone& bone = m_skeleton->bones[i];
        PosedBone& posed = m_bones[i];
        posed.transform = Transform::From(posed.pose.position, posed.pose.rotation, posed.pose.scale);
        if (bone.parent >= 0)
        {
            // The parent was handled earlier in this loop, so its transform and opacity already
            // include those above it: 0.5 within 0.5 draws at 0.25.
            posed.transform = m_bones[bone.parent].transform * posed.transform;
            posed.pose.opacity *= m_bones[bone.parent].pose.opacity;
        }

        const Painter part = painter.Nested(posed.transform, Color::White().WithAlpha(posed.pose.opacity));
        const bool isOnScreen = part.IsOnScreen(bone.rect);
        // Skipped only now, since the bone's children need its transform. Unless loading is
        // immediate, a bone off the screen still asks for its raster below, ahead of being seen.
        if (!bone.picture || (!isOnScreen && m_loading == Loading::Immediate))
            continue;
        // Sized by the density of the whole skeleton's painter, so an animated bone scale doesn't
        // ask for another size at each frame.
        Texture* texture = posed.raster.Get({bone.picture, bone.rect.Size() * painter.Density()}, m_loading);
        if (texture && isOnScreen)
            part.Quad(texture, bone.rect);
    }
}
