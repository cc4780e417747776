/*
 * Builds a fixed, moving scene and draws it with SDL's renderer alone. The content functions give
 * each picture, text and centre from an index and a frame number, so that another renderer can be
 * fed the same scene. RasteriseScene turns the content into bitmaps, BareScene uploads these once
 * as textures, and each Frame draws them at new centres. The window's size and kind are shared
 * state that a Canvas reads as it is built, so ShowOnScreen has to be called before that.
 */
#include "bare/bare_scene.h"

#include "engine/backend/window.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace bench
{
namespace content
{
namespace
{
constexpr std::array FRUITS{"🍇", "🍈",       "🍉",    "🍊",    "🍋",    "🍌",    "🍍",    "🥭", "🍎",    "🍐",
                            "🍑", "🍒",       "🍓",    "🫐", "🥝", "🫒", "🥥", "🥑", "🍆",    "🥕",
                            "🌽", "🌶️", "🫑", "🥒", "🥦", "🧄", "🧅", "🥔", "🫛", "🍠"};

// A circle of 4 pixels' radius, with one turn in about 31 frames (2 pi times 5). Successive
// indices are one radian apart, so the parts don't move in step.
Vec2 Sway(int index, int frame)
{
    const float angle = static_cast<float>(index) + static_cast<float>(frame) / 5;
    return Vec2{std::cos(angle), std::sin(angle)} * 4;
}

Vec2 CellOf(int index, int columns)
{
    const int row = index / columns;
    return {static_cast<float>(index % columns), static_cast<float>(row)};
}
} // namespace

Picture Background()
{
    return Picture("backgrounds/bg10");
}

Picture Face()
{
    return Picture("board/tile");
}

Picture PictureOf(int tile)
{
    // 30 pictures serve 96 tiles, so tile 30 shows the first one again. ForEachPart wraps its
    // index by the same count.
    return Picture::Emoji(FRUITS.at(tile % FRUITS.size()));
}

Vec2 CentreOfTile(int tile, int frame)
{
    // Cells count from 0: tile 95 is in column 7 of row 11, so it circles around (480, 830).
    return Vec2{60, 170} + CellOf(tile, 8) * FACE_SIZE + Sway(tile, frame);
}

std::string TextOf(int label)
{
    return "Level " + std::to_string(label);
}

Vec2 CentreOfLabel(int label, int frame)
{
    return Vec2{70, 40} + CellOf(label, 5) * LABEL_SIZE + Sway(label, frame);
}

TextStyle LabelStyle()
{
    return {.size = 22, .outlineColor = Color::Hex(0x1d2b53), .outlineWidth = 3, .flow = TextFlow::Line};
}
} // namespace content

using namespace content;

namespace
{
Vec2 windowSize{540, 960};
bool onScreen = false;

Bitmap Rasterise(Picture picture, Vec2 size)
{
    return picture.Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
}
} // namespace

Vec2 WindowSize()
{
    return windowSize;
}

bool IsOnScreen()
{
    return onScreen;
}

void ShowOnScreen(Vec2 size)
{
    windowSize = size;
    onScreen = true;
}

Canvas::Canvas()
{
    // Has to be set before the video subsystem starts, which is when SDL picks its driver. The
    // override priority wins over a driver named in the environment.
    if (!onScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The heap as the game's windows leave it. Else the renderer faulted in its frame's memory anew each frame, some
    // 1,200 to 1,700 pages, and the bare frame took two to three times as long in a process of its own as after a
    // window of the game had been opened: the rows measured against it couldn't be compared.
    Window::KeepFramesMemory();
    window = SDL_CreateWindow("", 0, 0, static_cast<int>(windowSize.x), static_cast<int>(windowSize.y), 0);
    // Without a window no renderer is tried, so that the error thrown below is still the window's.
    renderer = window ? SDL_CreateRenderer(window, -1, onScreen ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
    if (!renderer)
        throw std::runtime_error(SDL_GetError());
}

Canvas::~Canvas()
{
    // This frees the renderer's textures as well, which is why the scenes don't destroy theirs.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SceneParts<Bitmap> RasteriseScene()
{
    SceneParts<Bitmap> scene{Rasterise(Background(), WindowSize()), Rasterise(Face(), FACE_SIZE), {}, {}};
    for (std::size_t tile = 0; tile < FRUITS.size(); ++tile)
        scene.pictures.push_back(Rasterise(PictureOf(static_cast<int>(tile)), PICTURE_SIZE));
    for (int label = 0; label < LABEL_COUNT; ++label)
        scene.labels.push_back(RasteriseText(TextOf(label), LabelStyle(), LABEL_SIZE, 1).bitmap);
    return scene;
}

// m_canvas is declared before m_parts, so the renderer that Upload needs already exists here.
BareScene::BareScene() : m_parts(MakeParts<SDL_Texture*>([this](const Bitmap& bitmap) { return Upload(bitmap); })) {}

SDL_Texture* BareScene::Upload(const Bitmap& bitmap)
{
    SDL_Texture* texture = SDL_CreateTexture(m_canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    // The rows follow each other without padding at 4 bytes a pixel: a face 60 pixels wide has a
    // pitch of 240.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, bitmap.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void BareScene::Draw(SDL_Texture* texture, Vec2 centre)
{
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The texture keeps its own size, but the sway puts it between whole pixels, where the linear
    // filter comes in.
    const Rect rect = Rect::Around(centre, {static_cast<float>(width), static_cast<float>(height)});
    const SDL_FRect place{rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
    SDL_RenderCopyF(m_canvas.renderer, texture, nullptr, &place);
}

void BareScene::Frame()
{
    ++m_frame;
    SDL_PumpEvents();
    SDL_RenderClear(m_canvas.renderer);
    ForEachPart(m_parts, m_frame, [this](SDL_Texture* texture, Vec2 centre) { Draw(texture, centre); });
    SDL_RenderPresent(m_canvas.renderer);
    FinishDrawing(m_canvas.renderer);
}

void FinishDrawing(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // The value is dropped: reading it back is what makes the renderer carry out its queue.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}
} // namespace bench
