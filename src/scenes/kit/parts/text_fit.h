// Gives a label's object the width or the height that its text needs.
#pragma once

#include "engine/ui/layout.h"

class Label;

namespace kit
{
/// In a Row it gets no wider than the room that the row's other children leave; the text then shrinks. Upright, it
/// gets no lower than `least`.
class TextFit final : public Layout
{
public:
    TextFit(Label& label, Axis axis, float least = 0);

private:
    void Measure() override;
    void Arrange() override;
    Vec2 Room() const;
    float RoomInRow() const;

    Handle<Label> m_label;
    Axis m_axis;
    float m_least;
    // What was measured last: shaping text is too slow for every frame.
    std::string m_text;
    TextStyle m_style;
    Vec2 m_room;
    int m_extraPasses = 0;
};
} // namespace kit
