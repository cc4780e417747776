// The bare scene at the practical floor: all its pictures on one texture, and the whole frame in one draw.
#pragma once

#include "bare/bare_scene.h"

namespace bench
{
class BatchedScene
{
public:
    BatchedScene();

    /// Moves everything and draws it.
    void Frame();

private:
    /// Where a picture lies on the sheet, in its pixels.
    SDL_Rect Place(const Bitmap& bitmap);
    void Draw(const SDL_Rect& place, Vec2 centre);

    Canvas m_canvas;
    SDL_Texture* m_sheet;
    SDL_Point m_nextPlace{};
    int m_rowHeight = 0;
    SceneParts<SDL_Rect> m_places;
    std::vector<SDL_Vertex> m_vertices;
    int m_frame = 0;
};
} // namespace bench
