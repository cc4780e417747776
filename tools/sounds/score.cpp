/*
 * Turns the text of a score file into a list of clips with their notes placed on a grid of steps.
 * ReadScores feeds the lines one by one to a Reader, which remembers the clips so far, the named
 * patterns and the pattern that is open. A voice line becomes a Pattern of its own, which is then
 * laid over the open pattern or, when none is open, over the latest clip. A play line copies
 * finished patterns into that clip, so a pattern has to be defined above the line that plays it.
 */
#include "sounds/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sounds
{
namespace
{
constexpr int DEFAULT_VELOCITY = 80;

/// Voices that start together.
struct Pattern
{
    int steps = 0;
    std::vector<Note> notes;
};

template <typename Value>
Value Read(std::istream& words)
{
    Value value{};
    if (!(words >> value))
        throw std::runtime_error("a value is missing");
    return value;
}

/// Adds the notes of a word such as "C4", "C4+E4+G4" or "C4>G4".
void AddChord(Pattern& pattern, const std::string& word, Note note)
{
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');)
    {
        // Without an arrow, substr takes the whole name and the slide is 0. "C4>G4" gives key 60
        // and slide 67 - 60 = 7.
        const auto arrow = name.find('>');
        note.key = KeyNamed(name.substr(0, arrow));
        note.slide = arrow == std::string::npos ? 0 : KeyNamed(name.substr(arrow + 1)) - note.key;
        pattern.notes.push_back(note);
    }
}

// Each word is one step, apart from bar lines and velocities. "C4 - . v100 E4+G4" makes four
// steps: C4 held for two, a rest, and a chord at velocity 100.
Pattern ReadVoice(Instrument instrument, std::istream& words)
{
    Pattern voice;
    int velocity = DEFAULT_VELOCITY;
    for (std::string word; words >> word;)
    {
        if (word == "|")
            continue;
        // No pitch or drum name starts with a small v, so the letter is enough to tell. The
        // velocity holds until the next such word, and every voice line starts again from the
        // default.
        if (word.front() == 'v')
        {
            velocity = std::stoi(word.substr(1));
            continue;
        }

        // A dash lengthens the notes that end exactly where the voice has got to, which covers all
        // notes of a chord. After a rest no note ends there, so the dash is one more step of rest.
        if (word == "-")
            for (Note& note : voice.notes)
                note.steps += note.firstStep + note.steps == voice.steps ? 1 : 0;
        else if (word != ".")
            AddChord(voice, word, {.instrument = instrument, .velocity = velocity, .firstStep = voice.steps});
        ++voice.steps;
    }
    return voice;
}

/// Lays a pattern over a score or another pattern, from the given step on.
template <typename Target>
void Overlay(Target& target, const Pattern& pattern, int firstStep)
{
    // Each note is copied before it is shifted, so the pattern stays as it was and can be played
    // again elsewhere.
    for (Note note : pattern.notes)
    {
        note.firstStep += firstStep;
        target.notes.push_back(note);
    }
    // The longest of the overlaid patterns decides the length, and a shorter one never cuts it.
    target.steps = std::max(target.steps, firstStep + pattern.steps);
}

class Reader
{
public:
    void ReadLine(const std::string& line)
    {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.front() == '#')
            return;

        if (first == "clip")
        {
            StartClip(words);
        }
        else if (first == "pattern")
        {
            // A new name creates an empty pattern, and a known name opens the old one again, so
            // that further voices add to it.
            m_openPattern = &m_patterns[Read<std::string>(words)];
        }
        else if (first == "play")
        {
            Play(words);
        }
        else if (first.back() == ':')
        {
            first.pop_back();
            AddVoice(ReadVoice(InstrumentNamed(first), words));
        }
        else
        {
            throw std::runtime_error(fmt::format("a line can't start with \"{}\"", first));
        }
    }

    const std::vector<Score>& Scores() const { return m_scores; }

private:
    void StartClip(std::istream& words)
    {
        m_openPattern = nullptr;
        Score& score = m_scores.emplace_back(Score{.name = Read<std::string>(words)});
        // The pointers lead into the score just added. They hold because nothing else is added to
        // m_scores before this call ends.
        const std::map<std::string, double*> numbers = {
            {"step", &score.stepSeconds}, {"ring", &score.ringSeconds}, {"level", &score.level}};
        for (std::string option; words >> option;)
            if (option == "loop")
                score.loops = true;
            else if (numbers.contains(option))
                *numbers.at(option) = Read<double>(words);
            else
                throw std::runtime_error(fmt::format("unknown option \"{}\"", option));
    }

    void Play(std::istream& words)
    {
        Score& score = OpenScore();
        // Taken once, before the loop, so that all patterns on the line start together. In a clip
        // of 32 steps, patterns of 16 and 8 steps both start at step 32, and the next play line
        // starts at 48.
        const int firstStep = score.steps;
        for (std::string name; words >> name;)
        {
            if (!m_patterns.contains(name))
                throw std::runtime_error(fmt::format("unknown pattern \"{}\"", name));
            Overlay(score, m_patterns.at(name), firstStep);
        }
    }

    void AddVoice(const Pattern& voice)
    {
        // Outside a pattern, voices start at step 0 of the clip, whatever has been played into it.
        // Inside one, the first voice sets the length, for which 0 steps means not yet set.
        if (m_openPattern == nullptr)
        {
            Overlay(OpenScore(), voice, 0);
            return;
        }
        // One step too many or too few would throw the rest of a piece off its beat.
        if (m_openPattern->steps != 0 && m_openPattern->steps != voice.steps)
            throw std::runtime_error(fmt::format("{} steps in a pattern of {}", voice.steps, m_openPattern->steps));
        Overlay(*m_openPattern, voice, 0);
    }

    Score& OpenScore()
    {
        if (m_scores.empty())
            throw std::runtime_error("a \"clip\" line must come first");
        return m_scores.back();
    }

    std::vector<Score> m_scores;
    // Patterns outlive the clip they were written under, so later clips can play them too. A map
    // never moves its values, which keeps m_openPattern valid while others are added.
    std::map<std::string, Pattern> m_patterns;
    Pattern* m_openPattern = nullptr;
};
} // namespace

std::vector<Score> ReadScores(std::istream& text)
{
    Reader reader;
    int lineNumber = 1;
    // The count goes up for blank lines and remarks too, so that it matches what an editor shows.
    // Errors of std::stoi also get their line number here.
    for (std::string line; std::getline(text, line); ++lineNumber)
    {
        try
        {
            reader.ReadLine(line);
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return reader.Scores();
}
} // namespace sounds
