/*
 * Checks which screen areas count as changed between two draw lists. The scene lambda builds a
 * list with two quads that show the left and right halves of one texture, and an optional third
 * without a texture. Find is called repeatedly on one Damage, and its areas then describe the
 * latest call. Changes to the texture's pixels count even when the lists are alike.
 */
#include "engine/graphics/damage.h"
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

namespace
{
constexpr Rect SCREEN{{0, 0}, {200, 200}};

Bitmap Pixels(int side)
{
    return {.width = side, .height = side, .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
}

/// Two triangles over `place`, showing `part` of the texture in its fractions.
void AddQuad(DrawList& list, Texture* texture, const Rect& place, const Rect& part = {{0, 0}, {1, 1}})
{
    const auto corner = [](Vec2 at, Vec2 texel) { return DrawList::Vertex{at, {255, 255, 255, 255}, texel}; };
    const DrawList::Vertex topLeft = corner(place.min, part.min);
    const DrawList::Vertex topRight = corner({place.max.x, place.min.y}, {part.max.x, part.min.y});
    const DrawList::Vertex bottomRight = corner(place.max, part.max);
    const DrawList::Vertex bottomLeft = corner({place.min.x, place.max.y}, {part.min.x, part.max.y});
    list.Add(texture, SCREEN, std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

Rect Around(const std::vector<Rect>& areas)
{
    // Throws on an empty list, so a test that expects damage fails when none is found.
    Rect bounds = areas.at(0);
    for (const Rect& area : areas)
        bounds = {{std::min(bounds.min.x, area.min.x), std::min(bounds.min.y, area.min.y)},
                  {std::max(bounds.max.x, area.max.x), std::max(bounds.max.y, area.max.y)}};
    return bounds;
}
} // namespace

TEST(Damage, CoversWhatMovedCameOrWentAndOnlyThePartsOfASharedTextureThatChanged)
{
    Texture sheet(Pixels(64));
    const Rect left{{0, 0}, {0.5f, 1}};
    const Rect right{{0.5f, 0}, {1, 1}};
    const auto scene = [&](Vec2 moved, bool extra) {
        DrawList list;
        AddQuad(list, &sheet, {{10, 10}, {30, 30}}, left);
        AddQuad(list, &sheet, Rect::Around(moved, {20, 20}), right);
        if (extra)
            AddQuad(list, nullptr, {{150, 150}, {160, 160}});
        return list;
    };
    const DrawList shown = scene({100, 100}, false);
    Damage damage;

    // Separate lists with equal content count as unchanged.
    damage.Find(shown, scene({100, 100}, false), SCREEN);
    EXPECT_TRUE(damage.IsEmpty());

    // Old and new places, a pixel beyond for the rasterisers, and nothing of the quad that stayed.
    damage.Find(shown, scene({104, 100}, false), SCREEN);
    // The quad moves from 90-110 to 94-114 across, so 90 to 114 with a pixel on both sides gives
    // 89 to 115.
    EXPECT_EQ(Around(damage.Areas()), (Rect{{89, 89}, {115, 111}}));

    damage.Find(shown, scene({100, 100}, true), SCREEN);
    EXPECT_EQ(Around(damage.Areas()), (Rect{{149, 149}, {161, 161}}));

    // New pixels on the right half of the sheet change what the second quad shows, and only that.
    sheet.Paste(Pixels(8), 40, 20);
    damage.Find(shown, scene({100, 100}, false), SCREEN);
    EXPECT_EQ(Around(damage.Areas()), (Rect{{89, 89}, {111, 111}}));

    // Replacing the texture touches both quads, so the bounds now start at 10 - 1 = 9.
    sheet.Replace(Pixels(64));
    damage.Find(shown, scene({100, 100}, false), SCREEN);
    EXPECT_EQ(Around(damage.Areas()), (Rect{{9, 9}, {111, 111}}));

    DrawList everywhere;
    AddQuad(everywhere, nullptr, SCREEN);
    damage.Find(shown, everywhere, SCREEN);
    EXPECT_TRUE(damage.IsWhole());
}
