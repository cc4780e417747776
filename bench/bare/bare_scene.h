// What every figure is measured against: a background, 96 tiles of two sprites and 10 labels, drawn straight with SDL.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/text.h"

#include <SDL.h>

#include <vector>

namespace bench
{
/// The size of every window of the run: 540x960 off screen, unless it asked for one on the desktop.
Vec2 WindowSize();
bool IsOnScreen();
void ShowOnScreen(Vec2 size);
/// Opens a window of the run's size and kind.
SDL_Window* OpenWindow();
/// Draws in the window as the game's own does: on the desktop, in step with the display.
SDL_Renderer* OpenRenderer(SDL_Window* window);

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

class BareScene
{
public:
    BareScene();
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;
    ~BareScene();

    /// Moves everything and draws it.
    void Frame();

private:
    SDL_Texture* Upload(const Bitmap& bitmap);
    void Draw(SDL_Texture* texture, Vec2 centre);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_background;
    SDL_Texture* m_face;
    std::vector<SDL_Texture*> m_pictures;
    std::vector<SDL_Texture*> m_labels;
    int m_frame = 0;
};

/// The scene's pictures, each at the size drawn.
struct ScenePictures
{
    Bitmap background;
    Bitmap face;
    std::vector<Bitmap> pictures;
    std::vector<Bitmap> labels;

    ScenePictures();
};

/// Waits until the renderer has really drawn: without a screen to show it on, it would only queue the work.
void FinishDrawing(SDL_Renderer* renderer);
} // namespace bench
