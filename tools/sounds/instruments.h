// The instruments and drums that a score may name, with their General MIDI numbers.
#pragma once

#include <string_view>

namespace sounds
{
struct Instrument
{
    int bank = 0;
    int program = 0;
    /// From 0, far left, to 127, far right.
    int pan = 64;

    bool operator==(const Instrument&) const = default;
};

/// Throws std::runtime_error for an unknown name.
Instrument InstrumentNamed(std::string_view name);

/// The key of a pitch such as "C4" or "F#5", or of a drum such as "shaker". Throws std::runtime_error for anything
/// else.
int KeyNamed(std::string_view name);
} // namespace sounds
