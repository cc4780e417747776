// Renders every clip of a score file into a folder of WAV files.
#include "sounds/synthesiser.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sounds
{
namespace
{
// The order of the steps matters. The fade comes first so that the ring ends in silence before it
// is folded or trimmed, and the level comes last because folding mixes samples together and can
// change the peak.
Clip Render(const Score& score, const std::string& soundFontPath)
{
    if (score.notes.empty())
        throw std::runtime_error(score.name + " has no notes");

    Clip clip = Synthesise(score, soundFontPath);
    FadeOut(clip, score.ringSeconds);
    // A loop lasts just its steps: 64 steps of 0.06 s give 3.84 s, and the ring after that goes
    // back into the start.
    if (score.loops)
        FoldIntoLoop(clip, score.steps * score.stepSeconds);
    else
        TrimSilence(clip);
    SetLevel(clip, score.level);
    return clip;
}

void RenderFile(const std::string& soundFontPath, const std::string& scorePath, const std::filesystem::path& folder)
{
    std::ifstream text(scorePath);
    if (!text)
        throw std::runtime_error("can't be read");
    std::filesystem::create_directories(folder);
    // The whole score file is read before the first clip is rendered, so a line that can't be read
    // stops the run with no WAV file written.
    for (const Score& score : ReadScores(text))
        WriteWav(Render(score, soundFontPath), folder / (score.name + ".wav"));
}
} // namespace
} // namespace sounds

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        fmt::print(stderr, "usage: make_sounds SOUND_FONT SCORE_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    try
    {
        sounds::RenderFile(argv[1], argv[2], argv[3]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", argv[2], error.what());
        return 1;
    }
}
