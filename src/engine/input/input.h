// This frame's touches and keys, as far as the UI has not taken them.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/handle.h"

#include <functional>
#include <vector>

enum class PointerButton
{
    Primary,
    Secondary,
};

/// A finger or the mouse, in global positions.
struct Pointer
{
    int id = 0;
    PointerButton button = PointerButton::Primary;
    Vec2 position;
    Vec2 pressPosition;
};

struct Touch
{
    enum class Phase
    {
        Began,
        Moved,
        Ended,
    };

    Phase phase;
    Vec2 position;
};

namespace Input
{
const std::vector<Touch>& Touches();

/// The back key went down in this frame, and nothing has captured it.
bool BackPressed();

/// Until it is released or its owner goes, the back key calls this while the owner is in front. Of the captures of
/// objects, or of their components, that are on show, the one whose object draws foremost holds; one of anything else
/// (a system screen) stands in front of them all, the latest first. The key goes no further.
void CaptureBack(Tracked& owner, std::function<void()> onBack);
/// The same, but the key then goes on to the scene's own handling (`BackPressed`) when `onBack` gives false.
void OfferBack(Tracked& owner, std::function<bool()> onBack);
void ReleaseBack(const Tracked& owner);
} // namespace Input
