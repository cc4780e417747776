// The sound device. Where there is none, everything here does nothing.
#pragma once

#include "engine/audio/audio_source.h"

#include <array>
#include <map>
#include <vector>

/// What the machine offers to the audio drivers that can only play through something else.
struct SoundDevices
{
    /// A sound card, or a configuration of ALSA's own that may name a device without one.
    bool alsa = false;
    /// Without its server sndio plays through ALSA.
    bool sndioServer = false;
};

/// Of SDL's audio drivers, in its order, those it would try on its own and that can reach a device, as a list for its
/// driver hint.
std::string AudioDriversToTry(const std::vector<std::string>& drivers, SoundDevices devices);

class Mixer
{
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// A looped clip replaces the source's earlier loop, and a streamed one the earlier stream.
    void Play(const AudioSource& source, const AudioClip& clip, float volume, Playback playback);
    void Stop(const AudioSource& source);
    void SetPaused(bool paused);

private:
    static constexpr int CHANNEL_COUNT = 32;

    struct Voice
    {
        const AudioSource* source = nullptr;
        Playback playback = Playback::Once;
    };

    bool Open();
    void Stream(const AudioSource& source, const AudioClip& clip, int volume);

    std::optional<bool> m_open;
    bool m_paused = false;
    std::array<Voice, CHANNEL_COUNT> m_voices;
    std::map<std::string, std::shared_ptr<void>> m_clips;
    std::shared_ptr<void> m_music;
    const AudioSource* m_musicSource = nullptr;
};
