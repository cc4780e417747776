/*
 * Checks that the pictures of each tile set, and the avatars, fill enough of a tile and do not
 * look alike. A picture is drawn on a tile face and averaged down to a coarse Glance, and each new
 * Glance is compared with those before it in the same set.
 */
#include "game/art/tile_art.h"

#include "contact_sheet/tile_face.h"
#include "game/state/data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Zelmor::Glinterra;

namespace
{
constexpr int GLANCE_SIDE = 16;
constexpr int SHRINK = 4;
/// Of 255. Pictures that differ by less are usually mistaken for each other.
constexpr float LEAST_DIFFERENCE = 12;

/// What a glance takes in of a tile: 16 x 16 colours.
using Glance = std::array<float, GLANCE_SIDE * GLANCE_SIDE * 3>;

Glance GlanceAt(const Picture& picture)
{
    // Drawn at 64 x 64, four times the glance's side, so that 16 pixels are averaged into each
    // cell.
    const Bitmap tile = ContactSheet::OnTileFace(picture, GLANCE_SIDE * SHRINK);
    Glance glance{};
    for (int y = 0; y < tile.height; ++y)
    {
        for (int x = 0; x < tile.width; ++x)
        {
            for (int channel = 0; channel < 3; ++channel)
            {
                const int value = ContactSheet::Channel(tile.pixels[y * tile.width + x], 8 * channel);
                // Pixel x = 5, y = 9 falls in column 1, row 2, so its red, green and blue
                // positions start at (2 * 16 + 1) * 3 = 99. Adding a sixteenth of each value
                // leaves the mean, still from 0 to 255.
                glance[(y / SHRINK * GLANCE_SIDE + x / SHRINK) * 3 + channel] +=
                    static_cast<float>(value) / (SHRINK * SHRINK);
            }
        }
    }
    return glance;
}

float Difference(const Glance& first, const Glance& second)
{
    float sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += std::abs(first[i] - second[i]);
    return sum / static_cast<float>(first.size());
}

void ExpectToFillItsTile(const Picture& picture)
{
    constexpr int SIDE = 32;
    const Bitmap bitmap = picture.Rasterise(SIDE, SIDE);
    const auto painted = std::ranges::count_if(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 > 128; });
    // 32 * 32 / 7 is 146, so at least 147 pixels must be more than half opaque.
    EXPECT_GT(painted, SIDE * SIDE / 7) << picture.Name();
}

void ExpectToBeToldApart(const std::vector<Picture>& pictures)
{
    std::vector<Glance> glances;
    for (const Picture& picture : pictures)
    {
        ExpectToFillItsTile(picture);
        const Glance glance = GlanceAt(picture);
        // Looking only at earlier pictures compares each pair once: 435 pairs for 30 pictures.
        // glances[i] belongs to pictures[i], so one must be added per picture.
        for (std::size_t i = 0; i < glances.size(); ++i)
            EXPECT_GE(Difference(glances[i], glance), LEAST_DIFFERENCE) << pictures[i].Name() << " " << picture.Name();
        glances.push_back(glance);
    }
}
} // namespace

TEST(TileArt, EverySetHasThirtyPicturesThatCanBeToldApart)
{
    for (const std::string_view name : Data::TileSetList())
    {
        if (name.empty())
            continue;
        SCOPED_TRACE(name);
        const std::vector<Picture> pictures = LoadTileSet(name);
        EXPECT_EQ(pictures.size(), 30u);
        ExpectToBeToldApart(pictures);
    }
}

TEST(TileArt, EveryAvatarHasAPictureOfItsOwn)
{
    const std::vector<Picture> avatars = LoadAvatars();
    EXPECT_EQ(std::ssize(avatars), Data::TOTAL_AVATAR_COUNT);
    ExpectToBeToldApart(avatars);
}

TEST(TileArt, AnUnknownSetIsEmpty)
{
    for (const char* name : {"", "teapots", "../tiles/fruits"})
        EXPECT_TRUE(LoadTileSet(name).empty()) << name;
}
