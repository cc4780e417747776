// Components that move, turn or scale their object between two values along a curve, whenever they are played.
#pragma once

#include "engine/scene/component.h"

enum class PlayStyle
{
    Once,
    Loop,
    PingPong,
};

/// It rests until it is played, stops while it is disabled, and is not one of the tweens that Tweens::KillAll ends.
class CurveTween : public Component
{
public:
    void PlayForward();
    void PlayReverse();
    /// Goes back to the start of the direction it last played in, and applies that value at once.
    void Rewind();

    Vec3 from;
    Vec3 to;
    float duration = 1;
    Ease curve = Ease::Linear;
    PlayStyle style = PlayStyle::Once;
    Event<> finished;

protected:
    virtual void Apply(Vec3 value) = 0;
    void OnUpdate() override;

private:
    void Play(float direction);

    float m_progress = 0;
    float m_direction = 1;
    bool m_playing = false;
};

class PositionTween final : public CurveTween
{
    void Apply(Vec3 value) override { Owner().SetPosition(value.XY()); }
};

/// Turns by the z of its values.
class RotationTween final : public CurveTween
{
    void Apply(Vec3 value) override { Owner().SetRotation(value.z); }
};

class ScaleTween final : public CurveTween
{
    void Apply(Vec3 value) override { Owner().SetScale(value.XY()); }
};
