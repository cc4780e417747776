// Makes every level file from the recipe table: make_levels RECIPES OUTPUT_FOLDER
#include "board_maker.h"
#include "game/level/level_catalog.h"
#include "recipe_book.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

using namespace Zelmor::Glinterra;
namespace fs = std::filesystem;

namespace
{
// Keeps the seeds of lists apart: list seed 2 and level 7 give 20007. Two lists could share seeds
// only if one had 10000 levels or more.
constexpr std::uint64_t SEEDS_PER_LIST = 10000;

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The flush comes before the stream is tested, so that a write that fails late, as on a full
    // disk, is still noticed.
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("can't write " + path.string());
}

void WriteLevel(const fs::path& folder, std::string_view list, int number, const Zelmor_Level& level)
{
    // Pads to three digits, so level 7 becomes 007.json.
    Write(folder / list / fmt::format("{:03}.json", number), level.ToJson());
}

void WriteList(const RecipeBook& book, const LevelList& list, const fs::path& folder)
{
    for (int number = 1; number <= list.count; ++number)
    {
        // A seed for each level, so that changing one recipe leaves the other boards as they are.
        Random random(list.seed * SEEDS_PER_LIST + number);
        const Recipe recipe = book.RecipeFor(list, number);
        // Only the first level of the main list is laid out by hand, from the table's tutorial
        // lines; its random generator goes unused.
        const bool isTutorial = list.name == LevelCatalog::MAIN_LIST && number == 1;
        WriteLevel(folder, list.name, number,
                   isTutorial ? MakeLevel(recipe, book.TutorialIds()) : MakeLevel(recipe, random));
    }
}

void WriteAll(const RecipeBook& book, const fs::path& folder)
{
    std::string counts;
    for (const LevelList& list : book.Lists())
    {
        WriteList(book, list, folder);
        counts += fmt::format("{} {}\n", list.name, list.count);
    }

    // The fixed seed gives the same duel board on each run. Apart from the size the recipe keeps
    // its defaults: no timer, no gravity and no special tiles.
    Random random(0);
    Recipe duel;
    duel.size = book.DuelSize();
    WriteLevel(folder, LevelCatalog::DUEL_LIST, 1, MakeLevel(duel, random));
    // Written last, one line for each list with its level count, and the duel's single board at
    // the end.
    Write(folder / "counts.txt", counts + fmt::format("{} 1\n", LevelCatalog::DUEL_LIST));
}
} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3)
    {
        fmt::print(stderr, "Usage: make_levels RECIPES OUTPUT_FOLDER\n");
        return 2;
    }
    try
    {
        std::ifstream table(arguments[1]);
        // The message can be this short because the handler below puts the table's path in front.
        if (!table)
            throw std::runtime_error("it can't be read");
        WriteAll(RecipeBook(table), arguments[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
        return 1;
    }
}
