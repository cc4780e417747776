// The bare scene at the practical floor: all its pictures on one texture, and the whole frame in one draw.
#pragma once

#include "bare/bare_scene.h"

namespace bench
{
class BatchedScene
{
public:
    BatchedScene();
    BatchedScene(const BatchedScene&) = delete;
    BatchedScene& operator=(const BatchedScene&) = delete;
    ~BatchedScene();

    /// Moves everything and draws it.
    void Frame();

private:
    /// Where a picture lies on the sheet, in its pixels.
    SDL_Rect Place(const Bitmap& bitmap);
    void Draw(const SDL_Rect& place, Vec2 centre);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_sheet = nullptr;
    SDL_Point m_nextPlace{};
    int m_rowHeight = 0;
    SDL_Rect m_background{};
    SDL_Rect m_face{};
    std::vector<SDL_Rect> m_pictures;
    std::vector<SDL_Rect> m_labels;
    std::vector<SDL_Vertex> m_vertices;
    int m_frame = 0;
};
} // namespace bench
