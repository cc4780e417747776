// Rendered sound, and the steps that finish it for the game.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sounds
{
constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;

/// Left and right samples in turn; full scale is 1.
using Clip = std::vector<float>;

/// The number of samples, of both channels together, that last this long.
std::size_t SamplesIn(double seconds);

/// Fades the end of the clip to silence.
void FadeOut(Clip& clip, double seconds);

/// Drops what can't be heard at both ends, so that the sound starts the moment it is played.
void TrimSilence(Clip& clip);

/// Cuts the clip to a loop's length. What rang on past the end is mixed into the start, which leaves no seam.
void FoldIntoLoop(Clip& clip, double seconds);

/// Brings the loudest moment to the given level in decibels, or as near as the headroom for other sounds allows.
void SetLevel(Clip& clip, double level);

/// Writes a 16-bit WAV file. Throws std::runtime_error when it can't.
void WriteWav(const Clip& clip, const std::string& path);
} // namespace sounds
