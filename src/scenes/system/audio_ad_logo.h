// The logo of the desktop's audio ad, with its Mute button and its jingle.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
/// Returns the anchor at which the logo belongs: the place of the level's caption.
Object& BuildAudioAdLogo(Object& parent);
} // namespace Zelmor::Glinterra
