/*
 * Looks up the words of a score in two constant tables and turns them into MIDI numbers. An
 * instrument name gives a bank, a program and a pan, while a note name gives a key, either
 * straight from the drum table or worked out from its letter, sharp and octave. A name that fits
 * nowhere throws, quoting the word.
 */
#include "sounds/instruments.h"

#include <fmt/core.h>

#include <cctype>
#include <map>
#include <stdexcept>

namespace sounds
{
namespace
{
constexpr int DRUM_BANK = 128;
constexpr int ORCHESTRA_KIT = 48;

// Fields left out keep the defaults of Instrument, so an entry with only a program sits in bank 0,
// panned to the centre. Programs count from 0, one below the numbers in printed General MIDI
// lists.
const std::map<std::string_view, Instrument> INSTRUMENTS = {
    {"accordion", {.program = 21}},
    {"bagpipe", {.program = 109}},
    {"banjo", {.program = 105}},
    {"bass", {.program = 32}},
    {"bells", {.program = 14}},
    {"brass", {.program = 61}},
    {"celesta", {.program = 8, .pan = 74}},
    {"choir", {.program = 52}},
    {"clarinet", {.program = 71}},
    {"drums", {.bank = DRUM_BANK}},
    {"electric_piano", {.program = 4}},
    {"flute", {.program = 73}},
    {"glockenspiel", {.program = 9, .pan = 70}},
    {"guitar", {.program = 24, .pan = 56}},
    {"harp", {.program = 46, .pan = 54}},
    {"horn", {.program = 60}},
    {"kalimba", {.program = 108}},
    {"marimba", {.program = 12}},
    {"music_box", {.program = 10}},
    {"muted_trumpet", {.program = 59}},
    {"ocarina", {.program = 79}},
    {"orchestra_drums", {.bank = DRUM_BANK, .program = ORCHESTRA_KIT}},
    {"pan_flute", {.program = 75}},
    {"piano", {.program = 0}},
    {"pizzicato", {.program = 45, .pan = 54}},
    {"saxophone", {.program = 65}},
    {"seashore", {.program = 122}},
    {"slap_bass", {.program = 36}},
    {"steel_drum", {.program = 114}},
    {"strings", {.program = 49}},
    {"synthesiser", {.program = 90}},
    {"taiko", {.program = 116}},
    {"timpani", {.program = 47}},
    {"vibraphone", {.program = 11}},
    {"violin", {.program = 40}},
    {"voice", {.program = 53}},
    {"whistle", {.program = 78}},
    {"xylophone", {.program = 13}},
};

const std::map<std::string_view, int> DRUMS = {
    {"kick", 36}, {"snare", 38}, {"hat", 46},      {"tambourine", 54}, {"cymbal", 57},
    {"slap", 62}, {"conga", 63}, {"tumba", 64},    {"maraca", 70},     {"clave", 75},
    {"tick", 76}, {"tock", 77},  {"triangle", 81}, {"shaker", 82},     {"chimes", 84},
};
} // namespace

Instrument InstrumentNamed(std::string_view name)
{
    const auto found = INSTRUMENTS.find(name);
    if (found == INSTRUMENTS.end())
        throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
    return found->second;
}

int KeyNamed(std::string_view name)
{
    if (const auto drum = DRUMS.find(name); drum != DRUMS.end())
        return drum->second;

    // A letter's index in this string is its distance from C in semitones, with blanks where the
    // black keys lie: E is 4, F is 5, B is 11.
    constexpr std::string_view SCALE = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    // Any other length, the empty name included, leaves npos, and the check below then throws
    // before it looks at the last character.
    const auto semitone = name.size() == 2 || sharp ? SCALE.find(name.front()) : std::string_view::npos;
    if (semitone == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(name.back())))
        throw std::runtime_error(fmt::format("\"{}\" is neither a pitch nor a drum", name));
    const int octave = name.back() - '0';
    // MIDI puts C4 at 60, hence the octave plus one: C4 gives 12 * 5 + 0 = 60, and F#5 gives 12 *
    // 6 + 5 + 1 = 78.
    return 12 * (octave + 1) + static_cast<int>(semitone) + (sharp ? 1 : 0);
}
} // namespace sounds
