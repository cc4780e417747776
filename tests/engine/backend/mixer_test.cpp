/*
 * Checks which audio drivers are worth trying on a given machine, and that a mixer without any
 * device leaves the game's audio sources working. The second test runs a whole engine on such a
 * mixer.
 */
#include "engine/backend/mixer.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "playtest/player.h"
#include "support/environment_variable.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace
{
TEST(AudioDrivers, AreTriedInTheirOrderWhereTheyCanReachADevice)
{
    // SDL's own list on a Linux desktop.
    const std::vector<std::string> drivers{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    // The order of the list is kept. The alsa flag also admits sndio, while disk and dummy are
    // left out throughout, as neither reaches a sound device.
    const struct
    {
        SoundDevices devices;
        std::string tried;
    } cases[] = {
        {{}, "pulseaudio,pipewire,dsp"},
        {{.alsa = true}, "pulseaudio,alsa,sndio,pipewire,dsp"},
        {{.sndioServer = true}, "pulseaudio,sndio,pipewire,dsp"},
    };
    for (const auto& [devices, tried] : cases)
        EXPECT_EQ(AudioDriversToTry(drivers, devices), tried) << devices.alsa << devices.sndioServer;
    EXPECT_EQ(AudioDriversToTry({"alsa", "dummy"}, {}), "");
}

TEST(AudioDrivers, WithoutADeviceTheMixerSaysSoOnceAndTheSourcesPlayOnSilently)
{
    // Set before the mixer exists, so that opening a device fails whatever the machine offers.
    const EnvironmentVariable noDriver("SDL_AUDIODRIVER", "none of them");
    const LogCapture log;
    Mixer mixer;
    // Declared after the mixer it points to, and so destroyed before it.
    Engine engine({.mixer = &mixer});
    auto& source = Scenes::Root().AddChild().Add<AudioSource>();
    source.SetMusic({"music"});
    playtest::RunFrames(1);

    int played = 0;
    AudioSource::Played().Subscribe(source, [&played](const AudioClip&) { ++played; });
    for (int round = 0; round < 3; ++round)
    {
        source.PlayOneShot({"click_generic"});
        source.PlayLooped({"timer_countdown"});
        playtest::RunFrames(1);
    }
    source.Stop();
    mixer.SetPaused(true);
    engine.ShutDown();

    // Three rounds of two sounds each: playing is announced even in silence, and the music isn't
    // counted.
    EXPECT_EQ(played, 6);
    EXPECT_EQ(log.Count("There is no sound device"), 1);
}
} // namespace
