// Plays a score on the instruments of a sound font.
#pragma once

#include "sounds/clip.h"
#include "sounds/score.h"

namespace sounds
{
/// The score's steps and the ring after them. Throws std::runtime_error when the sound font can't play it.
Clip Synthesise(const Score& score, const std::string& soundFontPath);
} // namespace sounds
