#include "engine/graphics/atlas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace
{
/// A sheet is cut into square blocks, each a quarter of the size before: 128, 64, 32 and 16 pixels across.
constexpr int LARGEST_BLOCK = Atlas::LARGEST_SHARED + 2;
constexpr int SIZES = 4;

constexpr int BlockSide(int size)
{
    return LARGEST_BLOCK >> size;
}

/// Smooth scaling samples half a pixel past a picture's edges. Repeated around it, they give what a texture of its own
/// gives there, and none of the next picture's pixels bleed in.
Bitmap WithBorder(const Bitmap& bitmap)
{
    Bitmap bordered{.width = bitmap.width + 2, .height = bitmap.height + 2, .opaque = bitmap.opaque};
    bordered.pixels.resize(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = 0; y < bordered.height; ++y)
    {
        const std::uint32_t* row =
            &bitmap.pixels[static_cast<std::size_t>(std::clamp(y - 1, 0, bitmap.height - 1)) * bitmap.width];
        for (int x = 0; x < bordered.width; ++x)
            bordered.pixels[static_cast<std::size_t>(y) * bordered.width + x] =
                row[std::clamp(x - 1, 0, bitmap.width - 1)];
    }
    return bordered;
}
} // namespace

struct Atlas::Sheet
{
    struct Block
    {
        int x;
        int y;

        auto operator<=>(const Block&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on "= default"
    };

    Sheet() : texture(Bitmap{.width = SHEET_SIDE, .height = SHEET_SIDE})
    {
        for (int y = 0; y < SHEET_SIDE; y += LARGEST_BLOCK)
            for (int x = 0; x < SHEET_SIDE; x += LARGEST_BLOCK)
                free[0].insert({x, y});
    }

    /// A free block of that size, split from a larger one where none is left.
    std::optional<Block> Take(int size)
    {
        if (!free[size].empty())
            return free[size].extract(free[size].begin()).value();
        const std::optional<Block> larger = size > 0 ? Take(size - 1) : std::nullopt;
        if (larger)
        {
            const int side = BlockSide(size);
            free[size].insert(
                {{larger->x + side, larger->y}, {larger->x, larger->y + side}, {larger->x + side, larger->y + side}});
        }
        return larger;
    }

    /// Frees the block, and joins it up again with the other quarters of its larger block where they are free too.
    void Give(Block block, int size)
    {
        for (; size > 0; --size)
        {
            const int side = BlockSide(size);
            const Block whole{block.x - block.x % (2 * side), block.y - block.y % (2 * side)};
            const std::array quarters{whole, Block{whole.x + side, whole.y}, Block{whole.x, whole.y + side},
                                      Block{whole.x + side, whole.y + side}};
            if (!std::ranges::all_of(
                    quarters, [&](const Block& quarter) { return quarter == block || free[size].contains(quarter); }))
                break;
            for (const Block& quarter : quarters)
                free[size].erase(quarter);
            block = whole;
        }
        free[size].insert(block);
    }

    Texture texture;
    std::array<std::set<Block>, SIZES> free;
};

Texture Atlas::Place(Bitmap bitmap)
{
    const int side = std::max(bitmap.width, bitmap.height) + 2;
    if (bitmap.pixels.empty() || side > LARGEST_BLOCK)
        return Texture(std::move(bitmap));
    int size = 0;
    while (size + 1 < SIZES && BlockSide(size + 1) >= side)
        ++size;

    std::shared_ptr<Sheet> sheet;
    std::optional<Sheet::Block> block;
    for (auto candidate = m_sheets.begin(); !block && candidate != m_sheets.end(); ++candidate)
        if ((block = (*candidate)->Take(size)))
            sheet = *candidate;
    if (!block)
    {
        sheet = m_sheets.emplace_back(std::make_shared<Sheet>());
        block = sheet->Take(size);
    }

    sheet->texture.Paste(WithBorder(bitmap), block->x, block->y);
    const Vec2 corner{static_cast<float>(block->x + 1), static_cast<float>(block->y + 1)};
    const Rect place{corner, corner + Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    std::shared_ptr<void> hold(sheet.get(), [sheet, block = *block, size](void*) {
        const Vec2 corner{static_cast<float>(block.x), static_cast<float>(block.y)};
        sheet->texture.DropPastesWithin({corner, corner + Vec2{1, 1} * static_cast<float>(BlockSide(size))});
        sheet->Give(block, size);
    });
    return {std::shared_ptr<Texture>(sheet, &sheet->texture), place, std::move(hold)};
}

void Atlas::Sweep()
{
    std::erase_if(m_sheets, [](const std::shared_ptr<Sheet>& sheet) { return sheet.use_count() == 1; });
}
