// Plays keyframed clips on objects: an idle clip by itself, the others when their trigger is set.
#pragma once

#include "engine/motion/keyframes.h"
#include "engine/scene/component.h"

struct Track
{
    Channel channel;
    std::vector<Keyframe> keys;
    /// The animator's own object when left out.
    Handle<Object> target;
};

/// `Clip{.tracks = {{Channel::Scale, {{0, 1}, {0.1f, 1.2f}, {0.3f, 1}}}}}`
struct Clip
{
    std::vector<Track> tracks;
    bool loop = false;
    /// The trigger that is set when it ends. Without one, a looping idle clip takes over.
    std::string next;
};

/// A disabled animator leaves its objects as they are, and goes on from there when it is enabled. On reactivation of
/// its object it starts again with the idle clip.
class Animator final : public Component
{
public:
    Animator& SetIdle(Clip clip);
    Animator& AddClip(std::string trigger, Clip clip);

    /// Starts that clip from its beginning. A trigger without a clip does nothing.
    void SetTrigger(std::string_view trigger);

private:
    static constexpr int NONE = -1;

    struct State
    {
        std::string trigger;
        Clip clip;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void Apply(const Clip& clip) const;

    std::vector<State> m_states;
    int m_idle = NONE;
    int m_current = NONE;
    float m_time = 0;
};
