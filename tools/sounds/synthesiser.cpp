/*
 * Renders a score with FluidSynth into interleaved stereo samples. Synthesise first schedules
 * every note, which assigns its instrument a channel and files its note-on, bends and note-off as
 * events under their sample positions. Render then walks through the events in order of time,
 * producing the sound up to each one before it takes effect, and ends with the ring.
 */
#include "sounds/synthesiser.h"

#include <fluidsynth.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace sounds
{
namespace
{
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr int REVERB_SEND = 45;
// Pitch bends run from 0 to 16383, and this value leaves the pitch alone.
constexpr int BEND_CENTRE = 8192;
constexpr int BEND_SEMITONES = 25;
constexpr int BENDS_PER_SLIDE = 64;

class Synthesiser
{
public:
    explicit Synthesiser(const std::string& soundFontPath)
    {
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        // Unpacking the whole sound font takes seconds, and a clip needs two or three of its instruments.
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.4);
        // FluidSynth takes these settings when the synthesiser is created, so they must all be set
        // before this line.
        m_synth.reset(new_fluid_synth(m_settings.get()));
        m_font = fluid_synth_sfload(m_synth.get(), soundFontPath.c_str(), 0);
        if (m_font == FLUID_FAILED)
            throw std::runtime_error("can't load " + soundFontPath);
    }

    void Schedule(const Note& note, double stepSeconds)
    {
        fluid_synth_t* synth = m_synth.get();
        const int channel = ChannelOf(note.instrument);
        const double start = note.firstStep * stepSeconds;
        const double length = note.steps * stepSeconds;

        At(start, [=] {
            // A slide leaves its channel bent at the end, so each note first puts the pitch back
            // to the centre.
            fluid_synth_pitch_bend(synth, channel, BEND_CENTRE);
            fluid_synth_noteon(synth, channel, note.key, note.velocity);
        });
        for (int i = 1; note.slide != 0 && i < BENDS_PER_SLIDE; ++i)
        {
            // The last i is 63, so dividing by 63 makes the last bend reach the full slide. For a
            // slide of 7, i = 32 gives 8192 + 1165 = 9357 and i = 63 gives 8192 + 2293 = 10485,
            // which is 7/25 of the way up.
            const int bend = BEND_CENTRE + BEND_CENTRE * note.slide * i / (BEND_SEMITONES * (BENDS_PER_SLIDE - 1));
            At(start + length * i / BENDS_PER_SLIDE, [=] { fluid_synth_pitch_bend(synth, channel, bend); });
        }
        // A hair early, or it could end the next note of the same key.
        At(start + length - 0.001, [=] { fluid_synth_noteoff(synth, channel, note.key); });
    }

    Clip Render(double seconds)
    {
        Clip clip;
        for (const auto& [sample, action] : m_events)
        {
            Extend(clip, sample);
            action();
        }
        // The notes are over by now, and this last stretch holds what still rings.
        Extend(clip, SamplesIn(seconds));
        return clip;
    }

private:
    // Positions count the samples of both channels, as the size of a Clip does: 0.06 s is 5292
    // samples, or 2646 frames.
    void At(double seconds, std::function<void()> action) { m_events.emplace(SamplesIn(seconds), std::move(action)); }

    int ChannelOf(const Instrument& instrument)
    {
        // An instrument's index in m_channels is its MIDI channel. The comparison includes the
        // pan, since that is set for a whole channel. A new instrument gives the index just past
        // the end, which becomes its channel.
        const auto channel = static_cast<int>(std::ranges::find(m_channels, instrument) - m_channels.begin());
        if (channel == std::ssize(m_channels))
        {
            m_channels.push_back(instrument);
            fluid_synth_t* synth = m_synth.get();
            if (fluid_synth_program_select(synth, channel, m_font, instrument.bank, instrument.program) != FLUID_OK)
                throw std::runtime_error("too many instruments, or one that the sound font lacks");
            fluid_synth_cc(synth, channel, PAN_CONTROL, instrument.pan);
            fluid_synth_cc(synth, channel, REVERB_CONTROL, REVERB_SEND);
            fluid_synth_pitch_wheel_sens(synth, channel, BEND_SEMITONES);
        }
        return channel;
    }

    void Extend(Clip& clip, std::size_t samples)
    {
        const std::size_t start = clip.size();
        clip.resize(samples);
        // Taken after the resize, which may move the samples. Left goes to the even places and
        // right to the odd ones, hence the offsets 0 and 1 and the stride of CHANNELS. Events at
        // the same position simply ask for 0 frames.
        float* out = clip.data() + start;
        const auto frames = static_cast<int>((samples - start) / CHANNELS);
        fluid_synth_write_float(m_synth.get(), frames, out, 0, CHANNELS, out, 1, CHANNELS);
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{new_fluid_settings(),
                                                                                   delete_fluid_settings};
    // Declared after m_settings so that it is destroyed first, since a synthesiser must not
    // outlive its settings. It starts out null because the constructor has to fill in the settings
    // before creating it.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
    int m_font = FLUID_FAILED;
    std::vector<Instrument> m_channels;
    // Events at the same position run in the order they were added, so a note's bend to the centre
    // stays ahead of its note-on.
    std::multimap<std::size_t, std::function<void()>> m_events;
};
} // namespace

Clip Synthesise(const Score& score, const std::string& soundFontPath)
{
    // A synthesiser of its own, so that a clip never depends on the one before it.
    Synthesiser synthesiser(soundFontPath);
    for (const Note& note : score.notes)
        synthesiser.Schedule(note, score.stepSeconds);
    return synthesiser.Render(score.steps * score.stepSeconds + score.ringSeconds);
}
} // namespace sounds
