#include "engine/backend/mixer.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
/// Drivers that SDL takes only when they are named: one writes a file, the other plays nothing.
bool IsNamedOnly(std::string_view driver)
{
    return driver == "disk" || driver == "dummy";
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

/// Cards are found as ALSA itself finds them, by their control devices.
bool AlsaHasDevice()
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().starts_with("controlC"))
            return true;

    if (std::getenv("ALSA_CONFIG_PATH"))
        return true;
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return Exists("/etc/asound.conf") || (home && Exists(fs::path(home) / ".asoundrc")) ||
           (config && *config ? Exists(fs::path(config) / "alsa/asoundrc")
                              : home && Exists(fs::path(home) / ".config/alsa/asoundrc"));
}

/// The server's socket, shared or the player's own, or a device named for sndio.
bool HasSndioServer()
{
    return std::getenv("AUDIODEVICE") || Exists("/tmp/sndio/sock0") ||
           Exists(fmt::format("/tmp/sndio-{}/sock0", getuid()));
}

/// Left to itself SDL takes ALSA, or sndio that plays through it, even where ALSA has nothing to play on, and ALSA
/// then writes its complaints straight to the terminal. So unless the player named a driver, SDL tries its own list
/// without those that could only reach ALSA there.
bool StartAudio()
{
    const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (named && *named)
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;

    std::vector<std::string> drivers;
    drivers.reserve(static_cast<std::size_t>(SDL_GetNumAudioDrivers()));
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index)
        drivers.emplace_back(SDL_GetAudioDriver(index));
    const std::string tried = AudioDriversToTry(drivers, {.alsa = AlsaHasDevice(), .sndioServer = HasSndioServer()});
    if (tried.empty())
    {
        SDL_SetError("No audio driver has a device to play on");
        return false;
    }

    SDL_SetHint(SDL_HINT_AUDIODRIVER, tried.c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return started;
}
} // namespace

std::string AudioDriversToTry(const std::vector<std::string>& drivers, SoundDevices devices)
{
    const auto canPlay = [devices](std::string_view driver) {
        if (driver == "alsa")
            return devices.alsa;
        if (driver == "sndio")
            return devices.alsa || devices.sndioServer;
        return !IsNamedOnly(driver);
    };
    std::string tried;
    for (const std::string& driver : drivers)
        if (canPlay(driver))
            tried += (tried.empty() ? "" : ",") + driver;
    return tried;
}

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
        m_open = StartAudio() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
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
