/*
 * Fills AppOptions from the command line through a table of options, each with a function that
 * takes its text. The caller's extras join the same table, so they share the help and the error
 * handling. An empty result means go on; a number is the exit code to end with.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace Zelmor::Glinterra
{
namespace
{
Vec2 ParseSize(const std::string& text)
{
    constexpr int MIN_SIDE = 100;
    constexpr int MAX_SIDE = 8192;
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "720x1280" reads two fields and passes, "720x1280px"
    // reads three and fails. Five digits at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < MIN_SIDE ||
        std::max(width, height) > MAX_SIDE)
        throw std::invalid_argument("expected a size such as 720x1280, with sides from 100 to 8192");
    return {static_cast<float>(width), static_cast<float>(height)};
}
} // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, std::string description, AppOptions& options,
                                    std::vector<ExtraOption> extras)
{
    std::vector<ExtraOption> all{
        {"--data-dir", "DIR", "The player's data (default: ~/.local/share/glinterra)",
         [&](const std::string& folder) { options.dataFolder = folder; }},
        {"--settings", "FILE", "JSON laid over the packaged settings (default: ~/.config/glinterra/settings.json)",
         [&](const std::string& file) { options.settingsFile = file; }},
        {"--size", "WxH", "The window's size in pixels",
         [&](const std::string& size) { options.windowSize = ParseSize(size); }},
        {"--notification", "DATA", "Opens the game as the reminder with this data does",
         [&](const std::string& data) { options.notificationData = data; }},
    };
    all.insert(all.end(), extras.begin(), extras.end());

    CLI::App parser(std::move(description));
    for (const ExtraOption& option : all)
    {
        // Holds a reference into the table, which must not grow from here on.
        const auto take = [&option](const std::string& value) {
            try
            {
                option.take(value);
            }
            catch (const std::invalid_argument& fault)
            {
                // Turns the fault into the parser's own error, which names the option.
                throw CLI::ValidationError(option.name, fault.what());
            }
        };
        parser.add_option_function<std::string>(option.name, take, option.help)->type_name(option.valueName);
    }

    try
    {
        parser.parse(argc, argv);
        return std::nullopt;
    }
    catch (const CLI::ParseError& outcome)
    {
        // Prints the help or the error; asking for help gives 0, which still ends the program.
        return parser.exit(outcome);
    }
}
} // namespace Zelmor::Glinterra
