#include "engine/backend/mixer.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

Mixer::Mixer() = default;

Mixer::~Mixer()
{
    if (!m_open.value_or(false))
        return;
    m_music.reset();
    m_clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On first use, so that a player who has the sound off never takes the device.
bool Mixer::Open()
{
    if (!m_open)
    {
        m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        if (*m_open)
            Mix_AllocateChannels(CHANNEL_COUNT);
        else
            Log::Info("There is no sound device, so the game is silent: {}", SDL_GetError());
    }
    return *m_open;
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, float volume, Playback playback)
{
    if ((m_paused && playback == Playback::Once) || !Open())
        return;
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (playback == Playback::Streamed)
        return Stream(source, clip, level);

    const auto [loaded, isNew] = m_clips.try_emplace(clip.name);
    if (isNew)
        loaded->second =
            std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(Assets::PathOf(clip.AssetName()).c_str()), Mix_FreeChunk);
    if (isNew && !loaded->second)
        Log::Error("Can't load {}: {}", clip.AssetName(), SDL_GetError());

    for (int channel = 0; channel < CHANNEL_COUNT && playback == Playback::Looped; ++channel)
        if (m_voices[channel].source == &source && m_voices[channel].playback == Playback::Looped)
            Mix_HaltChannel(channel);

    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !loaded->second)
        return;
    m_voices[channel] = {&source, playback};
    Mix_Volume(channel, level);
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(loaded->second.get()), playback == Playback::Looped ? -1 : 0);
    SetPaused(m_paused);
}

void Mixer::Stream(const AudioSource& source, const AudioClip& clip, int volume)
{
    const std::shared_ptr<Mix_Music> music(Mix_LoadMUS(Assets::PathOf(clip.AssetName()).c_str()), Mix_FreeMusic);
    if (!music)
        return Log::Error("Can't load {}: {}", clip.AssetName(), SDL_GetError());
    m_music = music;
    m_musicSource = &source;
    Mix_VolumeMusic(volume);
    Mix_PlayMusic(music.get(), -1);
    SetPaused(m_paused);
}

void Mixer::Stop(const AudioSource& source)
{
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
        if (m_voices[channel].source == &source)
        {
            Mix_HaltChannel(channel);
            m_voices[channel] = {};
        }
    if (m_musicSource == &source)
    {
        m_music.reset();
        m_musicSource = nullptr;
    }
}

void Mixer::SetPaused(bool paused)
{
    m_paused = paused;
    if (!m_open.value_or(false))
        return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}
