/*
 * Merges the player's JSON into the packaged JSON and answers lookups by dotted path. Load finds
 * and reads the player's text, and Parse builds two trees: m_values, the merged result behind the
 * getters, and m_overrides, the player's part alone, which IsOverridden consults. The packaged
 * tree acts as the schema, so an unknown name or a value of another type is refused at load.
 * Copies of a Settings share both trees, which are read-only from then on.
 */
#include "app/settings.h"

#include "app/folders.h"
#include "engine/base/assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zelmor::Glinterra
{
namespace
{
using nlohmann::json;

json ParseWithComments(std::string_view text)
{
    // Settings are shallow, and copying a tree of any depth could run out of stack.
    const auto refuseDepth = [](int depth, json::parse_event_t, const json&) {
        constexpr int MAX_DEPTH = 8;
        // Returning false would make the parser silently drop the value, so the callback throws.
        return depth <= MAX_DEPTH ? true : throw std::runtime_error("it is nested too deeply");
    };
    // The last two arguments turn on exceptions and let the text contain comments.
    return json::parse(text, refuseDepth, true, true);
}

// "game_server.port" becomes the JSON pointer "/game_server/port". A name that itself contains a
// dot can't be reached this way.
json::json_pointer PointerTo(std::string_view path)
{
    std::string pointer = "/" + std::string(path);
    std::ranges::replace(pointer, '.', '/');
    return json::json_pointer(pointer);
}

/// What a value has to be to take the place of the packaged one, or nothing when it is that.
std::string_view Misfit(const json& packaged, const json& value)
{
    // Integer hands the value out as an int, so 2.5 and 3000000000 are both refused.
    if (packaged.is_number())
        return value.is_number_integer() && value >= INT_MIN && value <= INT_MAX ? "" : "a whole number";
    if (packaged.is_array())
        return value.is_array() && std::ranges::all_of(value, &json::is_string) ? "" : "a list of texts";
    if (packaged.type() == value.type())
        return "";
    return packaged.is_object() ? "an object" : packaged.is_boolean() ? "true or false" : "a text";
}

// Objects merge member by member; anything else, arrays included, replaces the packaged value
// whole. With {"game_server": {"port": 8080}} the path grows from "" to "game_server" to
// "game_server.port", and only the port changes.
void LayOver(json& packaged, const json& value, const std::string& path)
{
    if (const std::string_view expected = Misfit(packaged, value); !expected.empty())
        throw std::runtime_error(fmt::format("{} must be {}", path.empty() ? "it" : '"' + path + '"', expected));
    if (!value.is_object())
    {
        packaged = value;
        return;
    }
    for (const auto& [key, member] : value.items())
    {
        const std::string memberPath = path.empty() ? key : fmt::format("{}.{}", path, key);
        // This test has to precede the indexing below, which would add a missing key as null.
        if (!packaged.contains(key))
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", memberPath));
        LayOver(packaged[key], member, memberPath);
    }
}
} // namespace

Settings Settings::Load(const std::string& playerFile)
{
    const std::string path = playerFile.empty() ? DefaultConfigFolder() + "/settings.json" : playerFile;
    std::error_code ignored;
    // Only the default file may be absent, and then counts as an empty object. A file that the
    // player named falls through to the error below.
    if (playerFile.empty() && !std::filesystem::exists(path, ignored))
        return Parse("{}", path);

    std::ifstream file(path);
    // On Linux a directory can open as a stream and then give no text, which would be reported as
    // bad JSON.
    if (!file || std::filesystem::is_directory(path, ignored))
        throw std::runtime_error("Can't read the settings file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.view(), path);
}

Settings Settings::Parse(std::string_view playerText, std::string_view source)
{
    // Read outside the try block, so that a fault in the packaged settings isn't blamed on the
    // player's file.
    json values = ParseWithComments(Assets::Read("settings.json"));
    Settings settings;
    try
    {
        settings.m_overrides = std::make_shared<json>(ParseWithComments(playerText));
        LayOver(values, *settings.m_overrides, "");
    }
    catch (const json::parse_error& fault)
    {
        // The parser's own message quotes the text, which may be a key.
        const std::string_view before = playerText.substr(0, std::max<std::size_t>(fault.byte, 1) - 1);
        throw std::runtime_error(fmt::format("The settings file {} is not valid JSON: see line {}", source,
                                             std::ranges::count(before, '\n') + 1));
    }
    catch (const std::exception& fault)
    {
        // Faults from refuseDepth and LayOver end up here. Their messages give paths and expected
        // kinds, but not the values.
        throw std::runtime_error(fmt::format("The settings file {} can't be used: {}", source, fault.what()));
    }
    settings.m_values = std::make_shared<json>(std::move(values));
    return settings;
}

const json& Settings::At(std::string_view path) const
{
    // Throws for a path that isn't in the merged tree. The getters then convert the result, which
    // throws if the setting is of another type.
    return m_values->at(PointerTo(path));
}

std::string Settings::Text(std::string_view path) const
{
    return At(path);
}

std::vector<std::string> Settings::Texts(std::string_view path) const
{
    return At(path);
}

int Settings::Integer(std::string_view path) const
{
    return At(path);
}

bool Settings::Flag(std::string_view path) const
{
    return At(path);
}

int Settings::Choice(std::string_view path, const std::vector<std::string_view>& choices) const
{
    const auto chosen = std::ranges::find(choices, Text(path));
    if (chosen == choices.end())
        throw std::runtime_error(fmt::format("The setting \"{}\" must be one of: {}", path, fmt::join(choices, ", ")));
    return static_cast<int>(chosen - choices.begin());
}

// The names come from the merged tree in sorted order, since json keeps an object's members
// sorted.
std::vector<std::string> Settings::Names(std::string_view path) const
{
    std::vector<std::string> names;
    for (const auto& member : At(path).items())
        names.push_back(member.key());
    return names;
}

bool Settings::IsOverridden(std::string_view path) const
{
    // Presence is what counts: a value equal to the packaged one is still an override, and
    // "game_server" is overridden as soon as the file names one of its members.
    return m_overrides->contains(PointerTo(path));
}
} // namespace Zelmor::Glinterra
