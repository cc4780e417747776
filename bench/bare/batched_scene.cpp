/*
 * Draws the bare scene's content from one large texture, with a single geometry call a frame. The
 * constructor packs the bitmaps onto the sheet through Place and keeps their rectangles where the
 * bare scene keeps textures. Frame has Draw append two triangles for each part, then submits the
 * whole list, whose order is the drawing order.
 */
#include "bare/batched_scene.h"

#include <stdexcept>

namespace bench
{
namespace
{
constexpr int SHEET_SIDE = 2048;
/// Smooth scaling reaches half a pixel past each picture.
constexpr int GAP = 2;
} // namespace

using namespace content;

BatchedScene::BatchedScene()
    : m_sheet(SDL_CreateTexture(m_canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SHEET_SIDE,
                                SHEET_SIDE))
{
    if (!m_sheet)
        throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(m_sheet, SDL_BLENDMODE_BLEND);
    // Comes after the check, since Place writes to the sheet at once.
    m_places = MakeParts<SDL_Rect>([this](const Bitmap& bitmap) { return Place(bitmap); });
}

SDL_Rect BatchedScene::Place(const Bitmap& bitmap)
{
    // Rows fill from left to right: after a background 540 pixels wide, the next picture starts at
    // x = 542. One that would cross the right edge opens a new row, below the tallest picture so
    // far.
    if (m_nextPlace.x + bitmap.width > SHEET_SIDE)
        m_nextPlace = {0, m_nextPlace.y + m_rowHeight + GAP};
    const SDL_Rect place{m_nextPlace.x, m_nextPlace.y, bitmap.width, bitmap.height};
    if (place.y + place.h > SHEET_SIDE)
        throw std::logic_error("The scene's pictures don't fit on one sheet");
    SDL_UpdateTexture(m_sheet, &place, bitmap.pixels.data(), bitmap.width * 4);
    m_nextPlace.x += bitmap.width + GAP;
    m_rowHeight = std::max(m_rowHeight, bitmap.height);
    return place;
}

void BatchedScene::Draw(const SDL_Rect& place, Vec2 centre)
{
    const Rect rect = Rect::Around(centre, {static_cast<float>(place.w), static_cast<float>(place.h)});
    // Texture coordinates run from 0 to 1 over the sheet, so pixel 1024 becomes 0.5. White leaves
    // the picture's colours unchanged.
    const auto corner = [&](float x, float y, int u, int v) {
        return SDL_Vertex{
            {x, y}, {255, 255, 255, 255}, {static_cast<float>(u) / SHEET_SIDE, static_cast<float>(v) / SHEET_SIDE}};
    };
    const SDL_Vertex topLeft = corner(rect.min.x, rect.min.y, place.x, place.y);
    const SDL_Vertex topRight = corner(rect.max.x, rect.min.y, place.x + place.w, place.y);
    const SDL_Vertex bottomLeft = corner(rect.min.x, rect.max.y, place.x, place.y + place.h);
    const SDL_Vertex bottomRight = corner(rect.max.x, rect.max.y, place.x + place.w, place.y + place.h);
    // Both triangles share the diagonal from top left to bottom right.
    m_vertices.insert(m_vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void BatchedScene::Frame()
{
    ++m_frame;
    SDL_PumpEvents();
    SDL_RenderClear(m_canvas.renderer);
    // The capacity stays, so later frames reuse it: 203 parts make 1,218 vertices.
    m_vertices.clear();
    ForEachPart(m_places, m_frame, [this](const SDL_Rect& place, Vec2 centre) { Draw(place, centre); });
    SDL_RenderGeometry(m_canvas.renderer, m_sheet, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
    SDL_RenderPresent(m_canvas.renderer);
    FinishDrawing(m_canvas.renderer);
}
} // namespace bench
