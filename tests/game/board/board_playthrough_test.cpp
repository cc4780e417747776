/*
 * Plays whole random boards of several sizes under each gravity type, checking the board's state
 * as it goes, and expects them to end cleared or without a valid match.
 */
#include "engine/base/random.h"
#include "support/level_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class BoardPlaythrough : public LevelTest, public testing::WithParamInterface<int>
{
};

std::string RandomRows(GridSize size, Random& random)
{
    std::string marks;
    // Four cells share a mark: 24 cells give A to F. The 70 cells of 7 x 10 leave two for the last
    // mark, still a pair.
    for (int number = 0; number < size.CellCount(); ++number)
        marks += static_cast<char>('A' + number / 4);
    random.Shuffle(marks);
    // Goes from the last row back, so that a space put in does not shift the places still to come.
    for (int row = size.rows - 1; row > 0; --row)
        marks.insert(static_cast<std::size_t>(row) * size.columns, " ");
    return marks;
}
} // namespace

TEST_P(BoardPlaythrough, EverySizeStaysSoundUnderTheBotsTaps)
{
    Random random(GetParam());
    for (const GridSize size : {GridSize{4, 6}, {5, 8}, {6, 8}, {6, 10}, {7, 10}, {7, 12}, {8, 12}})
    {
        StartBoard({RandomRows(size, random), static_cast<GravityType>(GetParam()), 0});
        const bool isCleared = playtest::PlayBoard([] { ASSERT_EQ(playtest::BoardFault(), ""); });
        EXPECT_TRUE(isCleared || !Board().IsValidMatchExist()) << Rows();
    }
}

INSTANTIATE_TEST_SUITE_P(Gravity, BoardPlaythrough, testing::Range(0, static_cast<int>(GravityType::UP_AND_DOWN) + 1));
} // namespace Zelmor::Glinterra
