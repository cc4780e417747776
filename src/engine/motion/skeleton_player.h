// Draws a skeleton around its object's pivot and plays its animations on game time.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/raster.h"
#include "engine/motion/skeleton.h"

enum class Repeat
{
    Once,
    Forever,
};

class SkeletonPlayer final : public Graphic
{
public:
    /// Shows the rest pose. Null shows nothing.
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);

    /// Replaces what is playing or queued. An animation played once holds its last pose. An unknown name throws.
    void Play(std::string_view animation, Repeat repeat);
    /// Plays it after the current one has ended.
    void Queue(std::string_view animation, Repeat repeat);
    /// Back to the rest pose.
    void Clear();
    /// In the background, its pictures are also prepared while it is off screen, and show once they are ready.
    void SetLoading(Loading loading) { m_loading = loading; }
    void Advance(float seconds);

    /// Empty in the rest pose.
    std::string_view CurrentAnimation() const;

    void Draw(Painter& painter) override;

private:
    struct Entry
    {
        const Skeleton::Animation* animation;
        Repeat repeat;
    };

    struct PosedBone
    {
        Skeleton::Pose pose;
        Transform transform;
        Raster raster;
    };

    void OnLateUpdate() override;
    void ApplyAnimation();

    std::shared_ptr<const Skeleton> m_skeleton;
    std::vector<PosedBone> m_bones;
    std::vector<Entry> m_entries;
    float m_time = 0;
    Loading m_loading = Loading::Immediate;
};
