/*
 * Reads the clips' raw 16-bit samples and checks their loudness and the joins of the loops.
 * SamplesOf loads a clip, and PeakOf turns its largest sample into decibels, where 0 is full scale
 * and quieter is more negative.
 */
#include "scenes/system/sound.h"

#include "engine/base/assets.h"
#include "game/sound/sound_manager.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::size_t CHANNELS = 2;
// Counts both channels, so a second is 88200 values and an index made from it runs over left and
// right in turn.
constexpr std::size_t SAMPLES_A_SECOND = 44100 * CHANNELS;

std::vector<std::int16_t> SamplesOf(const AudioClip& clip)
{
    // Cut off without being read, so the samples of a file have to start exactly here.
    constexpr std::size_t HEADER_BYTES = 44;
    const std::string bytes = Assets::Read(clip.AssetName()).substr(HEADER_BYTES);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

/// The peak within the first seconds, in decibels below full scale.
double PeakOf(const AudioClip& clip, double seconds = 1000)
{
    const auto samples = SamplesOf(clip);
    int peak = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(samples.size(), seconds * SAMPLES_A_SECOND); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    // A peak of 16384 gives about -6.02. Silence gives minus infinity, which fails a lower limit
    // but passes an upper one.
    return 20 * std::log10(peak / 32768.0);
}

using SoundClips = EngineTest;

TEST_F(SoundClips, EverySoundIsHeardAtOnce)
{
    auto& manager = BuildSoundManager(Root());
    // Clips held in fields of their own come first, and those from the three maps are added below.
    // A sound missing from a map makes at() throw.
    std::vector clips = {manager._correctTile,  manager._opponentCorrectTile,
                         manager._quickSwish,   manager._doubleContinueBtnAppear,
                         manager._continueBtn,  manager._uiBtn1,
                         manager._uiBtn2,       manager._uiBtn3,
                         manager._addGemButton, manager._popupSlide,
                         manager._spinWheel,    manager._diamond};
    for (int id = 0; id <= static_cast<int>(GameSounds::BLOCKER_NAUGHTY_EXPLODE); ++id)
        clips.push_back(manager.gameSoundsMap.at(static_cast<GameSounds>(id)));
    for (int id = 0; id <= static_cast<int>(UISounds::CONFETTI_STINGER); ++id)
        clips.push_back(manager.UISoundMap.at(static_cast<UISounds>(id)));
    for (int tileId = 1; tileId <= 30; ++tileId)
        clips.push_back(manager._instrumentMatchAudioClip.at(tileId));

    // Within the first 0.1 seconds, 8820 values, a sample has to exceed about 1036 of 32768. A
    // clip that opens with silence fails.
    for (const AudioClip& clip : clips)
        EXPECT_GT(PeakOf(clip, 0.1), -30) << clip.name;
}

TEST_F(SoundClips, EveryClipLeavesHeadroom)
{
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("sounds")))
        EXPECT_LT(PeakOf({file.path().stem()}), -5.9) << file.path();
}

TEST_F(SoundClips, LoopsHaveNoClickAtTheSeam)
{
    for (const char* name : {"music", "audio_ad_jingle", "levelend_crystalcounter_loop",
                             "blocker_bomb_countdown_loop_1", "blocker_bomb_countdown_loop_2"})
    {
        const auto samples = SamplesOf({name});
        const std::size_t seam = samples.size();
        // A click is a kink in the wave that is much sharper than those of the moment before.
        const auto kinkAt = [&](std::size_t i) {
            // Compares a sample with the two before it on the same channel, hence the steps of
            // CHANNELS. An even slope such as 10, 20, 30 gives 0, while 10, 20, 0 gives 30. The
            // remainder carries an index past the end on to the start, as the loop does.
            return std::abs(samples[i % seam] - 2 * samples[(i - CHANNELS) % seam] + samples[i - 2 * CHANNELS]);
        };
        // Starts at 1, so that a silent ending still leaves some tolerance.
        int usual = 1;
        // The last hundredth of a second, 882 values.
        for (std::size_t i = seam - SAMPLES_A_SECOND / 100; i < seam; ++i)
            usual = std::max(usual, kinkAt(i));

        // The first sample after the seam on each of the two channels.
        EXPECT_LE(std::max(kinkAt(seam), kinkAt(seam + 1)), 2 * usual) << name;
    }
    EXPECT_GE(SamplesOf({"music"}).size(), 60 * SAMPLES_A_SECOND);
}
} // namespace
} // namespace Zelmor::Glinterra
