/*
 * Checks how small bitmaps are packed onto shared sheets, how their places are freed, and how the
 * result looks on screen. A texture from Place either lies on a sheet, which Drawn returns, or is
 * itself the one drawn, and InDrawn turns fractions of the picture into fractions of whichever is
 * drawn. A place is held as long as its texture lives, so the tests free one by destroying the
 * texture, and call Sweep before they count the sheets that are left. The last test compares
 * rendered pixels.
 */
#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/graphics/atlas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "playtest/player.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace
{
Bitmap Filled(int width, int height)
{
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xff3366cc), true};
}

/// Where the texture's pixels and the border around them lie on its sheet.
Rect WithBorder(const Texture& texture)
{
    const Vec2 sheet{Atlas::SHEET_SIDE, Atlas::SHEET_SIDE};
    // Neighbours may not share the border either, so it counts as part of the place: a picture at
    // pixels 1 to 41 occupies 0 to 42.
    const Vec2 min = texture.InDrawn({0, 0}) * sheet - Vec2{1, 1};
    const Vec2 max = texture.InDrawn({1, 1}) * sheet + Vec2{1, 1};
    return {min, max};
}
} // namespace

TEST(Atlas, SmallBitmapsShareASheetApartAndLargerOnesGetATextureOfTheirOwn)
{
    Atlas atlas;
    std::mt19937 random(7);
    std::vector<Texture> placed;
    for (int i = 0; i < 120; ++i)
    {
        std::uniform_int_distribution<int> side(1, Atlas::LARGEST_SHARED);
        const Bitmap bitmap = Filled(side(random), side(random));
        placed.push_back(atlas.Place(bitmap));
        EXPECT_EQ(placed.back().Size(), (Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}));
    }

    Texture& sheet = placed.front().Drawn();
    EXPECT_NE(&sheet, &placed.front());
    for (std::size_t a = 0; a < placed.size(); ++a)
    {
        const Rect place = WithBorder(placed[a]);
        const Rect sheetArea{{0, 0}, sheet.Size()};
        EXPECT_TRUE(sheetArea.Contains(place.min) && sheetArea.Contains(place.max));
        for (std::size_t b = a + 1; b < placed.size(); ++b)
        {
            // Places on different sheets may have the same coordinates, so pairs are compared when
            // they lie on one sheet.
            if (&placed[a].Drawn() == &placed[b].Drawn())
            {
                EXPECT_TRUE(place.Intersection(WithBorder(placed[b])).IsEmpty()) << a << " and " << b << " overlap";
            }
        }
    }

    // One pixel too wide, too tall though narrow, and empty: none of the three goes on a sheet, so
    // InDrawn leaves fractions unchanged.
    for (const Bitmap& larger : {Filled(Atlas::LARGEST_SHARED + 1, 4), Filled(2, 300), Bitmap{}})
    {
        Texture own = atlas.Place(larger);
        EXPECT_EQ(&own.Drawn(), &own);
        EXPECT_EQ(own.InDrawn({0.25f, 1}), (Vec2{0.25f, 1}));
    }
}

TEST(Atlas, AFreedPlaceIsTakenAgainWholeAndASheetThatNothingShowsIsLetGo)
{
    Atlas atlas;
    // Whole places across, squared: the integer division drops the strip at the edge that is too
    // narrow for another picture with its border.
    const int perSheet =
        (Atlas::SHEET_SIDE / (Atlas::LARGEST_SHARED + 2)) * (Atlas::SHEET_SIDE / (Atlas::LARGEST_SHARED + 2));
    std::vector<Texture> largest;
    largest.reserve(perSheet);
    for (int i = 0; i < perSheet; ++i)
        largest.push_back(atlas.Place(Filled(Atlas::LARGEST_SHARED, 10)));
    EXPECT_EQ(atlas.SheetCount(), 1u);
    // Pictures just 10 pixels high still use up a full square place, so this one needs a second
    // sheet.
    std::optional<Texture> next = atlas.Place(Filled(Atlas::LARGEST_SHARED, 10));
    EXPECT_NE(&next->Drawn(), &largest.front().Drawn());
    EXPECT_EQ(atlas.SheetCount(), 2u);
    next.reset();
    atlas.Sweep();
    EXPECT_EQ(atlas.SheetCount(), 1u);

    // A quarter of a freed place, then the whole of it once the quarter is free again.
    const Rect freed = WithBorder(largest.back());
    largest.pop_back();
    std::optional<Texture> quarter = atlas.Place(Filled(40, 40));
    EXPECT_EQ(&quarter->Drawn(), &largest.front().Drawn());
    EXPECT_EQ(WithBorder(*quarter).min, freed.min);
    quarter.reset();
    const Texture whole = atlas.Place(Filled(Atlas::LARGEST_SHARED, Atlas::LARGEST_SHARED));
    // Full size plus a pixel of border on both sides, from the same corner, which shows that the
    // split place was joined again.
    EXPECT_EQ(WithBorder(whole), (Rect{freed.min, freed.min + Vec2{1, 1} * (Atlas::LARGEST_SHARED + 2)}));
    EXPECT_EQ(atlas.SheetCount(), 1u);

    // The texture named whole still lies on the sheet, so sweeping must keep it.
    largest.clear();
    atlas.Sweep();
    EXPECT_EQ(atlas.SheetCount(), 1u);
}

// Shrunk as a tile in a shuffle, or grown, a picture on a sheet shows no pixel of its neighbours there.
TEST(Atlas, APictureOnASheetLooksAsOnATextureOfItsOwnAndSuchPicturesAreDrawnTogether)
{
    Window window({.kind = Window::Kind::OffScreen, .size = Vec2{360, 640}});
    Engine engine({.pixelSize = window.PixelSize(), .window = &window});
    const Vec2 stage = engine.stage.Size();
    const float density = window.PixelSize().x / stage.x;
    const Vec2 size{96, 96};
    const Picture grapes = Picture::Emoji("🍇");
    const auto own = std::make_shared<Texture>(
        grapes.Rasterise(static_cast<int>(size.x * density), static_cast<int>(size.y * density)));

    const std::array scales{0.3f, 1.0f, 1.7f};
    const auto add = [&](std::size_t column, float y, Picture picture, float scale) -> Image& {
        const float x = stage.x * (static_cast<float>(column) - 1) * 0.3f;
        return Scenes::Root().AddChild().SetPosition({x, y}).SetSize(size).SetScale(scale).Add<Image>(
            picture, ImageMode::Stretch);
    };
    // The top row and its neighbours on the sheet, then the bottom row, from a texture of its own.
    for (std::size_t column = 0; column < scales.size(); ++column)
    {
        add(column, stage.y / 4, grapes, scales[column]);
        add(column, 0, Picture::Emoji("🍋"), 1);
    }
    // Added after all the sheet pictures, these do not break up their batch, which makes two
    // batches in all. SetTexture puts the grapes in place of the cherries.
    for (std::size_t column = 0; column < scales.size(); ++column)
        add(column, -stage.y / 4, Picture::Emoji("🍒"), scales[column]).SetTexture(own);
    playtest::RunFrames(2);

    const DrawList& list = engine.BuildDrawList();
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_NE(list.Batches().front().texture, own.get());

    const Bitmap frame = window.Capture(list);
    const int rowsApart = static_cast<int>(std::lround(stage.y / 2 * density));
    const int topRow = static_cast<int>(std::lround((stage.y / 4) * density));
    // Half the height of the largest picture, 96 * 1.7 / 2 = 81.6 units before density, and two
    // pixels more to reach past its edge.
    const int halfRow = static_cast<int>(size.y * scales.back() * density / 2) + 2;
    int differing = 0;
    for (int y = topRow - halfRow; y < topRow + halfRow; ++y)
        for (int x = 0; x < frame.width; ++x)
        {
            const std::uint32_t top = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            const std::uint32_t bottom = frame.pixels[static_cast<std::size_t>(y + rowsApart) * frame.width + x];
            // Compares the three low bytes and leaves out the top one.
            for (int shift = 0; shift < 24; shift += 8)
            {
                const int difference =
                    static_cast<int>((top >> shift) & 0xff) - static_cast<int>((bottom >> shift) & 0xff);
                // A difference of up to 2 passes; a larger one counts once per channel.
                differing += std::abs(difference) > 2 ? 1 : 0;
            }
        }
    EXPECT_EQ(differing, 0);
}
