// What every figure is measured against: a background, 96 tiles of two sprites and 10 labels, drawn straight with SDL.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/text.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace bench
{
/// The size of every window of the run: 540x960 off screen, unless it asked for one on the desktop.
Vec2 WindowSize();
bool IsOnScreen();
void ShowOnScreen(Vec2 size);

/// A window of the run's size and kind, and what draws in it: on the desktop in step with the display, as the game's.
struct Canvas
{
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    SDL_Window* window;
    SDL_Renderer* renderer;
};

/// The scene's content, in window pixels, so that the engine can be given the same.
namespace content
{
inline constexpr int TILE_COUNT = 96;
inline constexpr int LABEL_COUNT = 10;
inline constexpr Vec2 FACE_SIZE{60, 60};
inline constexpr Vec2 PICTURE_SIZE{48, 48};
inline constexpr Vec2 LABEL_SIZE{100, 36};

Picture Background();
Picture Face();
Picture PictureOf(int tile);
Vec2 CentreOfTile(int tile, int frame);
std::string TextOf(int label);
Vec2 CentreOfLabel(int label, int frame);
TextStyle LabelStyle();
} // namespace content

template <typename T>
struct SceneParts
{
    T background{};
    T face{};
    std::vector<T> pictures;
    std::vector<T> labels;
};

/// The scene's pictures, each at the size drawn.
SceneParts<Bitmap> RasteriseScene();

/// Each of the scene's pictures, as `make` turns it into what a scene draws from.
template <typename T, typename Make>
SceneParts<T> MakeParts(Make make)
{
    const SceneParts<Bitmap> scene = RasteriseScene();
    SceneParts<T> parts{make(scene.background), make(scene.face), {}, {}};
    std::ranges::transform(scene.pictures, std::back_inserter(parts.pictures), make);
    std::ranges::transform(scene.labels, std::back_inserter(parts.labels), make);
    return parts;
}

/// Hands each of the scene's parts to `draw` with its centre in that frame, in the order they are drawn.
template <typename T, typename Draw>
void ForEachPart(const SceneParts<T>& parts, int frame, Draw draw)
{
    draw(parts.background, WindowSize() / 2);
    for (int tile = 0; tile < content::TILE_COUNT; ++tile)
    {
        draw(parts.face, content::CentreOfTile(tile, frame));
        draw(parts.pictures[tile % parts.pictures.size()], content::CentreOfTile(tile, frame));
    }
    for (int label = 0; label < content::LABEL_COUNT; ++label)
        draw(parts.labels[label], content::CentreOfLabel(label, frame));
}

class BareScene
{
public:
    BareScene();

    /// Moves everything and draws it.
    void Frame();

private:
    SDL_Texture* Upload(const Bitmap& bitmap);
    void Draw(SDL_Texture* texture, Vec2 centre);

    Canvas m_canvas;
    SceneParts<SDL_Texture*> m_parts;
    int m_frame = 0;
};

/// Waits until the renderer has really drawn: without a screen to show it on, it would only queue the work.
void FinishDrawing(SDL_Renderer* renderer);
} // namespace bench
