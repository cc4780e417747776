/*
 * Reads the options, builds the driver and then answers each non-empty input line with one line of
 * JSON, until the input ends or a command asks to quit. The options are parsed first, because
 * their callbacks fill in the values from which the driver is built. The parsers throw
 * std::invalid_argument for text they can't use.
 */
#include "app/command_line.h"
#include "engine/base/log.h"
#include "game/level/level_generator.h"
#include "playtest/driver.h"

#include <charconv>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace Zelmor::Glinterra;

namespace
{
std::uint64_t ParseSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails at once. "12x" stops at
    // the x, which the check for the end of the text catches.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (fault != std::errc() || *end != '\0')
        throw std::invalid_argument("expected a whole number that is not negative");
    return seed;
}

double ParseTime(const std::string& text)
{
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    // strptime stops where the pattern ends, so anything after the Z has to be caught separately.
    if (!end || *end != '\0')
        throw std::invalid_argument("expected a time such as 2026-02-03T12:00:00Z");
    // timegm reads the fields as UTC; mktime would shift the start by the machine's time zone.
    return static_cast<double>(timegm(&time));
}

std::string ParseScene(const std::string& name)
{
    if (name != "Main" && name != "Game" && name != "Tutorial")
        throw std::invalid_argument("expected Main, Game or Tutorial");
    return name;
}

void SubstituteLevel(const std::string& path)
{
    const std::ifstream file(path);
    if (!file)
        throw std::invalid_argument("the file can't be read");
    std::ostringstream text;
    text << file.rdbuf();
    // Set while the options are parsed, so the text is in place before the driver exists.
    Zelmor_LevelGenerator::Substitute = {path, text.str()};
}

void Serve(playtest::Driver& driver)
{
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
    {
        if (line.ends_with('\r'))
            line.pop_back();
        // std::endl flushes each reply, so a program that waits for it before sending its next
        // command doesn't hang.
        if (!line.empty())
            std::cout << driver.Execute(line) << std::endl;
    }
}
} // namespace

int main(int argc, char** argv)
{
    AppOptions options;
    // A fixed default, so that a run without options repeats too.
    double startTime = ParseTime("2026-02-03T12:00:00Z");
    const std::vector<ExtraOption> extras{
        {"--seed", "N", "Seeds every random source", [&](const auto& text) { options.seed = ParseSeed(text); }},
        {"--now", "TIME", "The wall clock's start (default: 2026-02-03T12:00:00Z)",
         [&](const auto& text) { startTime = ParseTime(text); }},
        {"--locale", "NAME", "The device's language (default: en_US)",
         [&](const auto& name) { options.locale = name; }},
        {"--scene", "NAME", "Starts in Main, Game or Tutorial",
         [&](const auto& name) { options.firstScene = ParseScene(name); }},
        {"--level-file", "FILE", "Plays this file in place of the current level's", SubstituteLevel},
    };
    if (const auto exitCode =
            ParseCommandLine(argc, argv, "Plays Glinterra by commands on standard input.", options, extras))
        return *exitCode;

    // Writing to a closed pipe then fails in the stream instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        playtest::Driver driver(options, startTime);
        Serve(driver);
    }
    catch (...)
    {
        Log::CurrentException("playtest can't start");
        return EXIT_FAILURE;
    }
    // The driver is already destroyed at the end of the try block; quick_exit skips the
    // destructors of static objects.
    std::quick_exit(EXIT_SUCCESS);
}
