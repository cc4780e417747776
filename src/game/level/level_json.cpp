// Reading and writing the text of a level file.
#include "game/level/level.h"

#include "engine/base/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
using Json = nlohmann::json;

/// No number in a level is anywhere near this, and below it no sum of minutes and seconds overflows.
constexpr double LARGEST_NUMBER = 1e7;

// A missing member gives a shared null value, which can be returned by reference because it is
// static. Looking up a member in that null gives null again, so a whole missing block such as
// "_levelTime" reads as zeros and false.
const Json& Member(const Json& object, const char* key)
{
    static const Json MISSING;
    const auto member = object.find(key);
    return member == object.end() ? MISSING : *member;
}

double Number(const Json& object, const char* key)
{
    const Json& value = Member(object, key);
    if (value.is_null())
        return 0;
    if (!value.is_number() || std::abs(value.get<double>()) > LARGEST_NUMBER)
        throw LevelError(fmt::format("\"{}\" is not a usable number", key));
    return value.get<double>();
}

int Integer(const Json& object, const char* key)
{
    // The cast drops the fraction, so 2.9 gives 2. Number's limit keeps it within int, and even 60
    // * 1e7 + 1e7 = 610,000,000 still fits in Seconds().
    return static_cast<int>(Number(object, key));
}

bool Flag(const Json& object, const char* key)
{
    const Json& value = Member(object, key);
    if (!value.is_null() && !value.is_boolean())
        throw LevelError(fmt::format("\"{}\" is neither true nor false", key));
    // Null is not equal to true, so a missing flag is false; a 1 in its place has been refused
    // above.
    return value == true;
}

// An id may be written as 7 or as "7". Other kinds of value give an empty text, which CheckTiles
// then refuses as an id.
std::string Text(const Json& object, const char* key)
{
    const Json& value = Member(object, key);
    if (value.is_number())
        return value.dump();
    return value.is_string() ? value.get<std::string>() : "";
}

Zelmor_LevelData ReadTile(const Json& entry)
{
    const Vec2 position{static_cast<float>(Number(entry, "_x")), static_cast<float>(Number(entry, "_y"))};
    Zelmor_LevelData tile(Text(entry, "_id"), position, Integer(entry, "_index"));
    const Json& special = Member(entry, "_specialTileData");
    // "_type" is read only behind this flag, so a bad type on a plain tile doesn't matter.
    if (Flag(special, "_haveSpecialTile"))
    {
        // A kind of special tile that the game doesn't know leaves a plain tile.
        const int number = Integer(special, "_type");
        if (const auto type = ToSpecialTileKind(number))
            tile.Set(true, *type);
        else
            Log::Warning("Tile {} has a special tile of the unknown type {}; it is played as a plain tile",
                         tile.Index(), number);
    }
    return tile;
}
// An unknown number becomes NONE here, so a level file doesn't run into the constructor's own
// gravity error.
GravityType ReadGravity(const Json& gravity)
{
    const int number = Integer(gravity, "_gravityType");
    if (number >= static_cast<int>(GravityType::NONE) && number <= static_cast<int>(GravityType::UP_AND_DOWN))
        return static_cast<GravityType>(number);
    Log::Warning("There is no gravity type {}; the tiles stay where they are", number);
    return GravityType::NONE;
}
} // namespace

Zelmor_Level Zelmor_Level::FromJson(std::string_view text)
{
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const Json file = Json::parse(text, nullptr, false);
    if (!file.is_object())
        throw LevelError("it is not a JSON object");

    const Json& size = Member(file, "_size");
    const Json& time = Member(file, "_levelTime");
    std::vector<Zelmor_LevelData> tiles;
    for (const Json& entry : Member(file, "_levelData"))
        tiles.push_back(ReadTile(entry));
    // This goes through the checking constructor; without "_size", for example, the board is 0x0
    // and is refused there.
    return {{Integer(size, "_x"), Integer(size, "_y")},
            ReadGravity(Member(file, "_gravity")),
            {Integer(time, "_min"), Integer(time, "_sec"), Flag(time, "_noTimer")},
            std::move(tiles)};
}

// Written by hand so that a file shows one tile a line.
std::string Zelmor_Level::ToJson() const
{
    std::vector<std::string> tiles;
    for (const auto& tile : _levelData)
    {
        // The id goes in unescaped, which works because the constructor lets only plain numbers
        // through. Doubled braces print as single ones.
        tiles.push_back(fmt::format(
            R"({{"_id":"{}","_x":{},"_y":{},"_index":{},"_specialTileData":{{"_haveSpecialTile":{},"_type":{}}}}})",
            tile.Id(), tile.Position().x, tile.Position().y, tile.Index(), tile.HaveSpecialTile(),
            static_cast<int>(tile.SpecialTileType())));
    }
    // "_dataByPercentages" is written as an empty list, and FromJson doesn't read it.
    return fmt::format(R"({{"_size":{{"_x":{},"_y":{}}},
"_gravity":{{"_gravityType":{}}},
"_levelTime":{{"_min":{},"_sec":{},"_noTimer":{}}},
"_dataByPercentages":[],
"_levelData":[
{}
]}}
)",
                       _size.columns, _size.rows, static_cast<int>(_gravity), _levelTime._min, _levelTime._sec,
                       _levelTime._noTimer, fmt::join(tiles, ",\n"));
}
} // namespace Zelmor::Glinterra
