#include "localisation/phrase_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Zelmor::Glinterra::PhraseFile
{
namespace
{
constexpr std::string_view BLANKS = " \t\r";
constexpr std::string_view NO_BREAK_SPACE = "\u00a0";

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// Removes and returns what stands before the separator, or all of the text when it has none.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return Trim(taken);
}

// Keys and placeholders become C++ identifiers.
std::string CheckedName(std::string_view name)
{
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a name of small letters, digits and underscores", name));
    return std::string(name);
}

std::string Unescape(std::string_view text)
{
    std::string result;
    while (!text.empty())
    {
        const bool isLineBreak = text.starts_with("\\n");
        if (isLineBreak)
            result += '\n';
        else if (text.front() == '~')
            result += NO_BREAK_SPACE;
        else
            result += text.front();
        text.remove_prefix(isLineBreak ? 2 : 1);
    }
    return result;
}

AssetKind AssetKindNamed(std::string_view name)
{
    if (name == "font")
        return AssetKind::Font;
    if (name == "sprite")
        return AssetKind::Sprite;
    if (name == "material")
        return AssetKind::Material;
    throw std::runtime_error(fmt::format("there is no asset kind \"{}\"", name));
}

void ReadHeading(std::string_view line, std::vector<Phrase>& phrases)
{
    if (line.find(']') == std::string_view::npos)
        throw std::runtime_error("the key lacks its closing bracket");
    line.remove_prefix(1);

    Phrase phrase{.key = CheckedName(TakeUntil(line, ']'))};
    if (std::ranges::find(phrases, phrase.key, &Phrase::key) != phrases.end())
        throw std::runtime_error(fmt::format("the key \"{}\" is given twice", phrase.key));

    while (!(line = Trim(line)).empty())
    {
        std::string_view parameter = TakeUntil(line, ' ');
        const std::string name = CheckedName(TakeUntil(parameter, '='));
        phrase.parameters.push_back({.name = name, .defaultValue = Unescape(parameter)});
    }
    phrases.push_back(std::move(phrase));
}

void ReadCell(std::string_view line, Phrase& phrase)
{
    std::string_view label = TakeUntil(line, ':');
    const std::string_view language = TakeUntil(label, '.');
    const auto column = std::ranges::find(COLUMNS, language);
    if (column == COLUMNS.end())
        throw std::runtime_error(fmt::format("there is no language \"{}\"", language));

    Cell& cell = phrase.cells[column - COLUMNS.begin()];
    std::string& value = label.empty() ? cell.text : cell.asset;
    if (!value.empty())
        throw std::runtime_error(fmt::format("\"{}\" is given twice in \"{}\"", language, phrase.key));
    value = Unescape(Trim(line));
    if (!label.empty())
        cell.assetKind = AssetKindNamed(label);
}

void ReadLine(std::string_view line, std::vector<Phrase>& phrases)
{
    if (line.empty() || line.starts_with('#'))
        return;
    if (line.starts_with('['))
        ReadHeading(line, phrases);
    else if (phrases.empty())
        throw std::runtime_error("a text stands before the first key");
    else
        ReadCell(line, phrases.back());
}
} // namespace

std::vector<Phrase> Parse(std::string_view source)
{
    std::vector<Phrase> phrases;
    for (int number = 1; !source.empty(); ++number)
    {
        try
        {
            ReadLine(TakeUntil(source, '\n'), phrases);
        }
        catch (const std::runtime_error& fault)
        {
            throw std::runtime_error(fmt::format("Line {} of the phrases: {}", number, fault.what()));
        }
    }
    return phrases;
}

std::vector<std::string> FieldsOf(std::string_view description)
{
    std::vector<std::string> fields;
    while (!description.empty())
        fields.emplace_back(TakeUntil(description, '|'));
    return fields;
}
} // namespace Zelmor::Glinterra::PhraseFile
