// Reads the scores of assets/scores, whose README describes the notation.
#pragma once

#include "sounds/instruments.h"

#include <istream>
#include <string>
#include <vector>

namespace sounds
{
struct Note
{
    Instrument instrument;
    int key = 0;
    int velocity = 0;
    /// Semitones that the pitch slides while the note is held.
    int slide = 0;
    int firstStep = 0;
    int steps = 1;
};

struct Score
{
    std::string name;
    double stepSeconds = 0.06;
    double ringSeconds = 0.6;
    /// The loudness of the clip's loudest moment, in decibels below full scale.
    double level = -20;
    bool loops = false;
    int steps = 0;
    std::vector<Note> notes;
};

/// Throws std::runtime_error, naming the line, for what it can't read.
std::vector<Score> ReadScores(std::istream& text);
} // namespace sounds
