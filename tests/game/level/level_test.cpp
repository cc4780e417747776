/*
 * Feeds small JSON texts to the level parser and checks how it treats gaps, unknown values and
 * faults. TwoTiles builds a valid 2x1 board around the parts a case wants to change, so a failure
 * points to that part. Missing or unknown optional values are read leniently, while a board that
 * could not be played throws a LevelError that names the reason.
 */
#include "game/level/level.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
// Each tile is passed as bare members, since the braces are added here. Text in `more` follows the
// tile list and must start with its own comma. The time of 2:30 makes 150 seconds.
std::string TwoTiles(const std::string& first, const std::string& second, const std::string& more = "")
{
    return R"({"_size":{"_x":2,"_y":1},"_levelTime":{"_min":2,"_sec":30},"_levelData":[{)" + first + "},{" + second +
           "}]" + more + "}";
}

// No index is given, and a missing one reads as 0, the first cell.
const std::string FIRST = R"("_id":"3")";
const std::string SECOND = R"("_id":"3","_index":1)";
} // namespace

TEST(LevelFile, ReadsMissingValuesLeniently)
{
    // The first tile has a type but lacks the flag, so it stays plain. The second has the flag but
    // no type, which reads as 0, a bomb.
    const auto level = Zelmor_Level::FromJson(TwoTiles(FIRST + R"(,"_specialTileData":{"_type":7})",
                                                       SECOND + R"(,"_specialTileData":{"_haveSpecialTile":true})"));
    EXPECT_EQ(level.BoardSize(), (GridSize{2, 1}));
    EXPECT_EQ(level.LevelTime().Seconds(), 150);
    EXPECT_EQ(level.BoardGravity(), GravityType::NONE);
    EXPECT_FALSE(level.TileData()[0].HaveSpecialTile());
    EXPECT_TRUE(level.TileData()[1].Carries(SpecialTileKind::BOMB));
}

TEST(LevelFile, PlaysUnknownSpecialTilesAsPlainTilesAndAnUnknownGravityAsNone)
{
    // The text stops where the type number belongs. Each user adds the number and the closing
    // brace.
    const std::string special = R"(,"_specialTileData":{"_haveSpecialTile":true,"_type":)";
    // Both values of a pair lie just outside their range: special types run from 0 to 2 and
    // gravity modes from 0 to 9.
    for (const auto& [type, gravity] : std::vector<std::pair<std::string, std::string>>{{"3", "10"}, {"-1", "-1"}})
    {
        const auto level = Zelmor_Level::FromJson(
            TwoTiles(fmt::format("{}{}{}}}", FIRST, special, type), fmt::format("{}{}1}}", SECOND, special),
                     fmt::format(R"(,"_gravity":{{"_gravityType":{}}})", gravity)));
        EXPECT_FALSE(level.TileData()[0].HaveSpecialTile()) << type;
        EXPECT_TRUE(level.TileData()[1].Carries(SpecialTileKind::FROZEN)) << type;
        EXPECT_EQ(level.BoardGravity(), GravityType::NONE) << gravity;
    }
}

TEST(LevelFile, NamesItsFault)
{
    const std::string special = R"(,"_specialTileData":{"_haveSpecialTile":true,"_type":)";
    // Each text is meant to break one rule, and the expected part of the message tells which. The
    // id 03 is refused although it reads as 3, a naughty tile needs a naughty partner even when
    // the ids match, and in the last case a second, empty time takes the place of the one from
    // TwoTiles.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"_size":)", "not a JSON object"},
        {"{}", "0 columns"},
        {R"({"_size":{"_x":1e300}})", "\"_x\" is not a usable number"},
        {R"({"_size":{"_x":2,"_y":2},"_levelData":7})", "don't fill a 2x2 board"},
        {TwoTiles(FIRST, FIRST), "two tiles have the index 0"},
        {TwoTiles(FIRST, R"("_id":"4","_index":1)"), "id 3 has no partner"},
        {TwoTiles(FIRST, R"("_id":"03","_index":1)"), "\"03\" is not from 1 to 30"},
        {TwoTiles(R"("_id":"31")", R"("_index":1)"), "\"31\" is not from 1 to 30"},
        {TwoTiles(FIRST, SECOND + special + "2}"), "naughty tile has no partner"},
        {TwoTiles(FIRST, SECOND, R"(,"_levelTime":{})"), "gives no time"},
    };
    for (const auto& fault : cases)
    {
        // The parser is called inside a lambda because the matcher has to run it itself to catch
        // the exception and check both type and message.
        EXPECT_THAT([&] { Zelmor_Level::FromJson(fault.first); },
                    testing::ThrowsMessage<LevelError>(testing::HasSubstr(fault.second)));
    }
}
} // namespace Zelmor::Glinterra
