// The recipe table, read: what each level of each list is to be like.
#pragma once

#include "game/level/gravity_type.h"
#include "game/level/level_data.h"
#include "game/search/cell.h"

#include <istream>
#include <string>
#include <vector>

namespace Zelmor::Glinterra
{
struct Recipe
{
    GridSize size;
    /// Different pictures, as a percentage of the pairs.
    int kinds = 100;
    int spread = 1;
    /// Tenths of a second for each pair; 0 for no timer.
    int pace = 0;
    GravityType gravity = GravityType::NONE;
    std::vector<SpecialTileKind> specials;
};

struct LevelList
{
    std::string name;
    int count = 0;
    int seed = 0;
    int ease = 0;
    int firstHardLevel = 0;
    /// 0 in a list without hard levels.
    int hardLevelDistance = 0;
};

class RecipeBook
{
public:
    /// Throws std::runtime_error, naming the line, when the table has a fault.
    explicit RecipeBook(std::istream& table);

    const std::vector<LevelList>& Lists() const { return m_lists; }
    Recipe RecipeFor(const LevelList& list, int level) const;
    const std::vector<int>& TutorialIds() const { return m_tutorialIds; }
    GridSize DuelSize() const { return m_duelSize; }

private:
    void ReadLine(std::istream& words);
    void ReadStep(std::istream& words);
    void ReadList(std::istream& words);

    std::vector<Recipe> m_curve;
    std::vector<LevelList> m_lists;
    std::vector<int> m_tutorialIds;
    GridSize m_duelSize;
};
} // namespace Zelmor::Glinterra
