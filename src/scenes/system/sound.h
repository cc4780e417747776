// Builds the sound manager, with its sources and the clips made from assets/scores.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class Zelmor_SoundManager;

Zelmor_SoundManager& BuildSoundManager(Object& parent);
} // namespace Zelmor::Glinterra
