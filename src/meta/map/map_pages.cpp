/*
 * Turns the JSON list of map pages into page records, throwing on bad input so that a broken page
 * is caught while reading. Load passes the asset's text to Parse, which builds each record from
 * LevelPositions and two calls of ReadDecorations. Nothing is kept between calls.
 */
#include "meta/map/map_pages.h"

#include "engine/base/assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Zelmor::Glinterra::MapPages
{
namespace
{
// Integers and fractions are both accepted. An element that isn't a number makes get throw a JSON
// exception, which Parse rewords.
Vec2 ReadVector(const nlohmann::json& value)
{
    if (!value.is_array() || value.size() != 2)
        throw std::invalid_argument("a position is two numbers, not " + value.dump());
    return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<AnimationData> ReadDecorations(const nlohmann::json& page, const char* key)
{
    std::vector<AnimationData> decorations;
    // A page without this key has no such decorations, while a missing field inside an entry
    // throws.
    for (const auto& entry : page.value(key, nlohmann::json::array()))
    {
        AnimationData decoration{Skeleton::Load(entry.at("skeleton").get<std::string>()),
                                 ReadVector(entry.at("position")), entry.at("animation").get<std::string>()};
        const auto& animations = decoration.animationAsset->animations;
        // Checked here so that a misspelt name fails on loading, not when the decoration is due to
        // play.
        if (std::ranges::find(animations, decoration.name, &Skeleton::Animation::name) == animations.end())
            throw std::invalid_argument(entry.at("skeleton").get<std::string>() + " has no animation \"" +
                                        decoration.name + "\"");
        decorations.push_back(std::move(decoration));
    }
    return decorations;
}
} // namespace

// Measures the road as 240 short chords, then finds the point at each button's share of the total
// length. With 3 levels, phase 0 and swing 220 the buttons are at (0, -190), (-220, 140) and (0,
// 470).
std::vector<Vec2> LevelPositions(int levels, float phase, float swing)
{
    constexpr int SAMPLES = 240;
    const auto road = [phase, swing](float along) {
        const float turn = phase + ROAD_TURNS * along;
        return Vec2{swing * std::sin(2 * std::numbers::pi_v<float> * turn), Lerp(LOWEST_BUTTON, HIGHEST_BUTTON, along)};
    };

    // Evenly along the road, not in height, or the buttons would crowd where it turns.
    std::vector<float> lengths{0};
    // Each sample climbs 660 / 240 = 2.75, so the running lengths strictly increase, as the binary
    // search below needs.
    for (int sample = 1; sample <= SAMPLES; ++sample)
        lengths.push_back(
            lengths.back() +
            (road(static_cast<float>(sample) / SAMPLES) - road(static_cast<float>(sample - 1) / SAMPLES)).Length());

    std::vector<Vec2> positions;
    for (int j = 0; j < levels; ++j)
    {
        // A single level has no gaps to divide by, and goes to the road's start.
        const float wanted = levels > 1 ? lengths.back() * static_cast<float>(j) / static_cast<float>(levels - 1) : 0;
        const auto after = std::ranges::lower_bound(lengths, wanted);
        // The first button finds index 0, which has no sample before it, so it is raised to 1.
        const int sample = std::max(static_cast<int>(after - lengths.begin()), 1);
        const float part = (wanted - lengths[sample - 1]) / std::max(lengths[sample] - lengths[sample - 1], 1e-6f);
        positions.push_back(road((static_cast<float>(sample - 1) + std::clamp(part, 0.0f, 1.0f)) / SAMPLES));
    }
    return positions;
}

std::vector<AnimatedBackgroundData> Parse(std::string_view json)
{
    std::vector<AnimatedBackgroundData> pages;
    try
    {
        const auto document = nlohmann::json::parse(json);
        for (const auto& page : document.at("pages"))
        {
            // A fraction is cut to a whole number, so 0.5 becomes 0 and is refused below.
            const int levels = page.at("levels").get<int>();
            if (levels < 1)
                throw std::invalid_argument("a page has at least one level");
            // The id is the count before this page is added, so it equals the page's index: 0 for
            // the top one.
            pages.push_back({
                .background = Picture(page.at("picture").get<std::string>()),
                .id = static_cast<int>(pages.size()),
                .levelPositions = LevelPositions(levels, page.value("phase", 0.0f), page.value("swing", DEFAULT_SWING)),
                .loopAnimations = ReadDecorations(page, "loop"),
                .playOnceAnimations = ReadDecorations(page, "once"),
            });
        }
    }
    catch (const nlohmann::json::exception& error)
    {
        // Only JSON errors are reworded. The invalid_argument thrown by the checks above passes
        // through with its own message.
        throw std::invalid_argument(std::string("The map's pages are malformed: ") + error.what());
    }
    return pages;
}

std::vector<AnimatedBackgroundData> Load()
{
    return Parse(Assets::Read("map/pages.json"));
}
} // namespace Zelmor::Glinterra::MapPages
