/*
 * Reads the recipe table line by line and hands each line to the reader for its keyword. The
 * `step` lines build one curve with a recipe for each level, and the `list` lines describe lists
 * that all draw on that curve, so the steps a list needs must stand above it. RecipeFor copies a
 * level's recipe from the curve and then applies the list's ease and hard levels. The readers
 * throw without knowing where they are; the constructor adds the line number.
 */
#include "recipe_book.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace Zelmor::Glinterra
{
namespace
{
// A name's position is cast to GravityType, so the order must be that of the enum.
constexpr std::array<std::string_view, 10> GRAVITY_NAMES{
    "none", "right", "left", "down", "up", "clockwise", "counterclockwise", "random", "right-and-left", "up-and-down"};
// Here too the position is the enum value, of SpecialTileKind.
constexpr std::string_view SPECIAL_LETTERS = "BFN";
// In ascending order, as Harden moves a level on to the next entry.
constexpr std::array<GridSize, 7> SIZES{{{4, 6}, {5, 8}, {6, 8}, {6, 10}, {7, 10}, {7, 12}, {8, 12}}};

constexpr int FASTEST_PACE = 40;
constexpr int HARD_PACE = 30;
constexpr int HARD_EXTRA_KINDS = 15;
constexpr int HARD_EXTRA_SPREAD = 5;

std::string Word(std::istream& words)
{
    std::string word;
    if (!(words >> word))
        throw std::runtime_error("a column is missing");
    return word;
}

/// "3x4" split at 'x' is 3 and 4; a lone "3" is 3 and 3.
std::pair<int, int> TwoNumbers(const std::string& text, char separator)
{
    const auto split = text.find(separator);
    return {std::stoi(text), std::stoi(split == std::string::npos ? text : text.substr(split + 1))};
}

/// The choice whose turn it is.
std::string Turn(const std::string& column, int turn)
{
    std::vector<std::string> choices;
    std::istringstream stream(column);
    for (std::string choice; std::getline(stream, choice, ',');)
        choices.push_back(choice);
    // Turns wrap around: of "a,b,c", turn 4 takes b.
    return choices[turn % choices.size()];
}

// "100>60" with a last turn of 4 gives 100, 90, 80, 70, 60, and a lone number stays constant.
// Where a column has several choices, each ramp still runs over the whole step. A step of one
// level takes the start value, which also avoids dividing by zero.
int Ramp(const std::string& column, int turn, int lastTurn)
{
    const auto [from, to] = TwoNumbers(Turn(column, turn), '>');
    return lastTurn == 0 ? from : from + (to - from) * turn / lastTurn;
}

GridSize ToSize(const std::string& text)
{
    const auto [columns, rows] = TwoNumbers(text, 'x');
    return {columns, rows};
}

GravityType ToGravity(const std::string& name)
{
    const auto* found = std::ranges::find(GRAVITY_NAMES, name);
    if (found == GRAVITY_NAMES.end())
        throw std::runtime_error("there is no gravity called " + name);
    return static_cast<GravityType>(found - GRAVITY_NAMES.begin());
}

std::vector<SpecialTileKind> ToSpecials(const std::string& letters)
{
    std::vector<SpecialTileKind> specials;
    // A dash stands for no specials. Letters may repeat, and each adds one tile kind to the list.
    for (const char letter : letters == "-" ? "" : letters)
    {
        const auto number = SPECIAL_LETTERS.find(letter);
        if (number == std::string_view::npos)
            throw std::runtime_error(fmt::format("there is no special tile {}", letter));
        specials.push_back(static_cast<SpecialTileKind>(number));
    }
    return specials;
}

void Harden(Recipe& recipe)
{
    // The largest size stays as it is, and so does a size that isn't in the table, since the
    // search then gives the end.
    if (const auto* size = std::ranges::find(SIZES, recipe.size); size < SIZES.end() - 1)
        recipe.size = *(size + 1);
    recipe.kinds += HARD_EXTRA_KINDS;
    recipe.spread += HARD_EXTRA_SPREAD;
    recipe.pace = HARD_PACE;
}
} // namespace

RecipeBook::RecipeBook(std::istream& table)
{
    std::string line;
    for (int number = 1; std::getline(table, line); ++number)
    {
        // Without a '#' the search gives npos, and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        try
        {
            ReadLine(words);
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

void RecipeBook::ReadLine(std::istream& words)
{
    std::string keyword;
    if (!(words >> keyword))
        return;

    // Tutorial lines add up, so the board can be spread over several lines. A later duel line
    // replaces an earlier one.
    if (keyword == "step")
        ReadStep(words);
    else if (keyword == "list")
        ReadList(words);
    else if (keyword == "tutorial")
        m_tutorialIds.insert(m_tutorialIds.end(), std::istream_iterator<int>(words), {});
    else if (keyword == "duel")
        m_duelSize = ToSize(Word(words));
    else
        throw std::runtime_error("no line starts with " + keyword);
}

void RecipeBook::ReadStep(std::istream& words)
{
    const auto [first, last] = TwoNumbers(Word(words), '-');
    // Steps must follow on without gap or overlap, so that level n is always at index n - 1 of the
    // curve.
    if (std::cmp_not_equal(first, m_curve.size() + 1))
        throw std::runtime_error(fmt::format("the next step has to start at level {}", m_curve.size() + 1));

    std::array<std::string, 6> columns;
    // Filled from first to last, which ties each word to its column.
    std::ranges::generate(columns, [&] { return Word(words); });
    const auto& [sizes, kinds, spread, pace, gravity, specials] = columns;
    // Both ends count: step 11-15 has a last turn of 4 and makes five recipes.
    const int lastTurn = last - first;
    for (int turn = 0; turn <= lastTurn; ++turn)
    {
        m_curve.push_back({.size = ToSize(Turn(sizes, turn)),
                           .kinds = Ramp(kinds, turn, lastTurn),
                           .spread = Ramp(spread, turn, lastTurn),
                           .pace = Ramp(pace, turn, lastTurn),
                           .gravity = ToGravity(Turn(gravity, turn)),
                           .specials = ToSpecials(Turn(specials, turn))});
    }
}

void RecipeBook::ReadList(std::istream& words)
{
    // Braced initialisers run in the order written, so these calls take the words in column order.
    LevelList list{.name = Word(words),
                   .count = std::stoi(Word(words)),
                   .seed = std::stoi(Word(words)),
                   .ease = std::stoi(Word(words))};
    // "10+5" makes levels 10, 15, 20 and so on hard; a dash leaves the distance at 0.
    if (const std::string hard = Word(words); hard != "-")
        std::tie(list.firstHardLevel, list.hardLevelDistance) = TwoNumbers(hard, '+');
    if (std::cmp_greater(list.count, m_curve.size()))
        throw std::runtime_error(fmt::format("the steps end at level {}", m_curve.size()));
    m_lists.push_back(list);
}

Recipe RecipeBook::RecipeFor(const LevelList& list, int level) const
{
    Recipe recipe = m_curve.at(level - 1);
    // A pace of 0 means no timer and must stay 0. Otherwise pace 45 with ease -10 gives 35, which
    // is raised to 40.
    if (recipe.pace != 0)
        recipe.pace = std::max(recipe.pace + list.ease, FASTEST_PACE);

    const int sinceFirstHard = level - list.firstHardLevel;
    // The distance is tested first, since a modulo by 0 is undefined. Levels before the first hard
    // one need their own test, as -5 % 5 is 0 too. Hardening comes after the ease, so its pace
    // replaces the eased one and may go below FASTEST_PACE.
    if (list.hardLevelDistance > 0 && sinceFirstHard >= 0 && sinceFirstHard % list.hardLevelDistance == 0)
        Harden(recipe);
    return recipe;
}
} // namespace Zelmor::Glinterra
