/*
 * Shapes clips of interleaved float samples in place and writes them as 16-bit WAV. Lengths come
 * from SamplesIn, which counts whole frames of all channels, so cutting and folding never swap the
 * channels. SetLevel belongs after any step that changes the samples, since it measures loudness
 * and peak as they are at that moment. WriteWav then expects samples from -1 to 1.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace sounds
{
namespace
{
/// Several effects and the music can sound at once.
constexpr double PEAK_CEILING = -6;
/// Relative to the clip's peak.
constexpr double SILENCE = -54;
/// About the span over which the ear judges loudness.
constexpr double MOMENT_SECONDS = 0.15;

double Amplitude(double decibels)
{
    // The scale is 20 decibels for a factor of ten: 0 gives 1, -6 about 0.501 and -54 about 0.002.
    return std::pow(10, decibels / 20);
}

double Peak(const Clip& clip)
{
    // Needs at least one sample, as minmax has no result for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(clip);
    return std::max(-lowest, highest);
}

/// The root mean square of the loudest moment.
double Loudness(const Clip& clip)
{
    const std::size_t window = SamplesIn(MOMENT_SECONDS);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < clip.size(); ++i)
    {
        // The energy is a running sum: each step adds the new sample's square and takes off the
        // one that leaves the window. The sum is divided by the full window even for a shorter
        // clip, so a steady 0.4 lasting a quarter of it measures 0.2.
        const double leaving = i >= window ? clip[i - window] : 0;
        energy += clip[i] * clip[i] - leaving * leaving;
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}
} // namespace

std::size_t SamplesIn(double seconds)
{
    // Frames are rounded before multiplying by the channels, so the result is always a whole
    // number of frames.
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)) * CHANNELS;
}

void FadeOut(Clip& clip, double seconds)
{
    const std::size_t length = std::min(SamplesIn(seconds), clip.size());
    for (std::size_t i = 0; i < length; ++i)
    {
        // Counts from the end, so the last sample becomes 0. With a length of 4 the factors are
        // 9/16, 4/16, 1/16 and 0.
        const float share = static_cast<float>(i) / static_cast<float>(length);
        clip[clip.size() - 1 - i] *= share * share;
    }
}

void TrimSilence(Clip& clip)
{
    const auto audible = [threshold = Peak(clip) * Amplitude(SILENCE)](float sample) {
        return std::abs(sample) >= threshold;
    };
    const auto trailing = std::find_if(clip.rbegin(), clip.rend(), audible) - clip.rbegin();
    // Rounded down to whole frames: with two channels, 5 quiet samples at the end lose 4.
    clip.erase(clip.end() - trailing / CHANNELS * CHANNELS, clip.end());
    const auto leading = std::ranges::find_if(clip, audible) - clip.begin();
    // One quiet frame is kept before the sound. With two channels, 7 quiet samples hold 3 whole
    // frames, of which 2 go, so 4 samples are erased.
    clip.erase(clip.begin(), clip.begin() + std::max(leading / CHANNELS - 1, std::ptrdiff_t{0}) * CHANNELS);
}

void FoldIntoLoop(Clip& clip, double seconds)
{
    const std::size_t length = SamplesIn(seconds);
    for (std::size_t i = length; i < clip.size(); ++i)
        clip[i % length] += clip[i];
    clip.resize(length);
}

void SetLevel(Clip& clip, double level)
{
    // The smaller gain wins. At a level of -20 and a loudness of 0.05 the gain would be 2, but a
    // peak of 0.4 allows only 1.25, so the clip stays quieter than asked.
    const double gain = std::min(Amplitude(level) / Loudness(clip), Amplitude(PEAK_CEILING) / Peak(clip));
    for (float& sample : clip)
        sample *= static_cast<float>(gain);
}

void WriteWav(const Clip& clip, const std::string& path)
{
    constexpr int SAMPLE_BYTES = 2;
    constexpr int FORMAT_BYTES = 16;
    constexpr int PCM = 1;
    const std::size_t dataBytes = clip.size() * SAMPLE_BYTES;

    std::string body = "WAVEfmt ";
    AppendLittleEndian(body, FORMAT_BYTES, 4);
    AppendLittleEndian(body, PCM, 2);
    AppendLittleEndian(body, CHANNELS, 2);
    AppendLittleEndian(body, SAMPLE_RATE, 4);
    AppendLittleEndian(body, std::size_t{SAMPLE_RATE} * CHANNELS * SAMPLE_BYTES, 4);
    AppendLittleEndian(body, std::size_t{CHANNELS} * SAMPLE_BYTES, 2);
    AppendLittleEndian(body, std::size_t{8} * SAMPLE_BYTES, 2);
    body += "data";
    AppendLittleEndian(body, dataBytes, 4);
    for (const float sample : clip)
        AppendLittleEndian(body, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), SAMPLE_BYTES);

    std::string header = "RIFF";
    // The RIFF size counts all that follows it, so the body has to be complete first.
    AppendLittleEndian(header, body.size(), 4);
    // The flush brings a failed write to light before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << header << body << std::flush))
        throw std::runtime_error("can't write " + path);
}
} // namespace sounds
