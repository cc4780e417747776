// Gives a tab its share of the bar by the width that its caption needs.
#pragma once

#include "engine/graphics/text.h"
#include "engine/scene/component.h"

class Label;

namespace kit
{
/// Shares in proportion to the captions give a long caption the room that a short one leaves, and when the bar is too
/// narrow for them all they shrink alike: the captions of one bar stay in one size.
class TabShare final : public Component
{
public:
    /// `widest` is the caption's look at its widest, on or off, so that a tab keeps its width when it is picked.
    TabShare(Label& caption, TextStyle widest, float margin);

private:
    // The caption changes with the language, which tells no one.
    void OnLateUpdate() override;
    /// How much of its size the widest look of the caption keeps in the room the tab has; 1 where it fits.
    float Fit() const;

    Handle<Label> m_caption;
    TextStyle m_widest;
    float m_margin;
    // What was measured last: shaping text is too slow for every frame.
    std::string m_text;
    Font m_font;
    float m_width = 0;
};
} // namespace kit
