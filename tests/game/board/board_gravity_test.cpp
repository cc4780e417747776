#include "support/level_test.h"

#include <map>

namespace Zelmor::Glinterra
{
namespace
{
/// Twelve tiles with a free cell on every side, so that packing them to any side shows.
constexpr char ISLAND[] = "...... .AABB. .CCDD. .EEFF. ......";

class Gravity : public LevelTest
{
protected:
    /// Puts the island back in the middle, shifts once, and names the side to which it went.
    static char NextSide()
    {
        for (const auto& tile : Board().GridTiles())
            Zelmor_BoardManager::Link(*tile, Board().Grid().At(Board().BoardSize().InnerCell(tile->index)));
        Board().ActivateGravity({});
        const std::map<std::string, char> sides{{"...... ..AABB ..CCDD ..EEFF ......", 'R'},
                                                {"...... AABB.. CCDD.. EEFF.. ......", 'L'},
                                                {"...... ...... .AABB. .CCDD. .EEFF.", 'D'},
                                                {".AABB. .CCDD. .EEFF. ...... ......", 'U'},
                                                {ISLAND, '-'}};
        return sides.at(Rows());
    }
};
} // namespace

TEST_F(Gravity, ClosesTheLinesOfTheRemovedPair)
{
    struct Case
    {
        GravityType type;
        std::string before;
        std::string after;
    };
    const std::string full = "BCDE FAAG FHHG BCDE";
    const std::vector<Case> cases{
        {GravityType::NONE, full, "BCDE F..G FHHG BCDE"},
        {GravityType::RIGHT, full, "BCDE ..FG FHHG BCDE"},
        {GravityType::LEFT, full, "BCDE FG.. FHHG BCDE"},
        {GravityType::DOWN, full, "B..E FCDG FHHG BCDE"},
        {GravityType::UP, full, "BCDE FHHG FCDG B..E"},
        // One empty cell beyond the pair is filled too; the other lines keep their gaps.
        {GravityType::RIGHT, "BCDEH FAA.. F.GGH BCDE. IIJJ. ..KK.", "BCDEH ...F. F.GGH BCDE. IIJJ. ..KK."},
        // Ten tiles are too few to fall.
        {GravityType::DOWN, "BCDE FAAF BCDE", "BCDE F..F BCDE"},
    };
    for (const auto& [type, before, after] : cases)
    {
        StartBoard({before, type});
        TapPair({2, 2}, {3, 2});
        EXPECT_EQ(Board().AcceptsTaps(), type == GravityType::NONE);
        playtest::Wait(0.7f);
        EXPECT_EQ(Rows(), after);
        EXPECT_TRUE(Board().AcceptsTaps());
        for (const auto& tile : Board().GridTiles())
            EXPECT_EQ(tile->Owner().Position(), tile->NodeReference()->Position());
    }
}

TEST_F(Gravity, TurnsAndAlternatesInItsOrder)
{
    for (const auto& [type, expected] :
         {std::pair{GravityType::CLOCKWISE, "RDLUR"}, std::pair{GravityType::COUNTERCLOCKWISE, "LDRUL"},
          std::pair{GravityType::RIGHT_AND_LEFT, "LRLRL"}, std::pair{GravityType::UP_AND_DOWN, "DUDUD"}})
    {
        StartBoard({ISLAND, type});
        std::string sides;
        while (sides.size() < 5)
            sides += NextSide();
        EXPECT_EQ(sides, expected);
    }
}

TEST_F(Gravity, AtRandomTakesEachSideOrNoneAlike)
{
    StartBoard({ISLAND, GravityType::RANDOM});
    std::map<char, int> counts;
    for (int shift = 0; shift < 1000; ++shift)
        ++counts[NextSide()];
    ASSERT_EQ(counts.size(), 5U);
    for (const auto& [side, count] : counts)
        EXPECT_NEAR(count, 200, 50) << side;
}
} // namespace Zelmor::Glinterra
