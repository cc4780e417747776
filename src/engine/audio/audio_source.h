// Plays clips. Disabling it silences it, and a disabled source plays nothing.
#pragma once

#include "engine/scene/component.h"

/// Names assets/sounds/<name>.wav. The default is no clip, and plays nothing.
struct AudioClip
{
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    std::string AssetName() const { return "sounds/" + name + ".wav"; }
};

enum class Playback
{
    Once,
    Looped,
    Streamed,
};

class AudioSource final : public Component
{
public:
    /// Raised for every clip that any source starts.
    static Event<AudioClip>& Played();

    /// Plays over whatever the source is playing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Replaces the source's looping clip.
    void PlayLooped(const AudioClip& clip);
    /// A long clip, streamed from its file, that loops whenever the source is enabled. One source at most has one.
    void SetMusic(AudioClip clip);
    /// Stops the loop and the one-shots.
    void Stop();

    /// The clip that is looping now, or none.
    const AudioClip& LoopingClip() const { return m_looping; }

    float volume = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Play(const AudioClip& clip, float loudness, Playback playback);

    AudioClip m_looping;
    AudioClip m_music;
};
