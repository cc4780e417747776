/*
 * Checks whether a source may sound, hands the clip to the engine's mixer and announces it through
 * one event shared by all sources. The source itself remembers two clips: the loop it reports and
 * the music it starts again on each enable.
 */
#include "engine/audio/audio_source.h"

#include "engine/backend/mixer.h"
#include "engine/engine.h"

Event<AudioClip>& AudioSource::Played()
{
    static Event<AudioClip> played;
    return played;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    Play(clip, volume * volumeScale, Playback::Once);
}

void AudioSource::PlayLooped(const AudioClip& clip)
{
    // A refused clip leaves the reported loop as it was.
    if (Play(clip, volume, Playback::Looped))
        m_looping = clip;
}

void AudioSource::SetMusic(AudioClip clip)
{
    m_music = std::move(clip);
    if (IsLive())
        OnEnable();
}

void AudioSource::Stop()
{
    // m_music stays, so the next enable starts it again.
    m_looping = {};
    if (Mixer* mixer = Engine::Current().mixer)
        mixer->Stop(*this);
}

void AudioSource::OnEnable()
{
    if (Play(m_music, volume, Playback::Streamed))
        m_looping = m_music;
}

void AudioSource::OnDisable()
{
    Stop();
}

bool AudioSource::Play(const AudioClip& clip, float loudness, Playback playback)
{
    if (!clip || !IsEnabled() || !Owner().IsActiveInTree())
        return false;
    if (Mixer* mixer = Engine::Current().mixer)
        mixer->Play(*this, clip, loudness, playback);
    // Raised without a mixer too: listeners hear of clips accepted, not of sound made.
    Played().Raise(clip);
    return true;
}
