/*
 * Each builder here hangs a small tree of objects under the given parent, adds the components that
 * move it and returns the part its caller goes on to use. A tile gets named clips for selection
 * and hints, while bursts and flyers get an idle animation instead. Tiles and bursts are measured
 * in cells; a flyer takes its size from the caller.
 */
#include "scenes/game/board_pieces.h"

#include "engine/base/random.h"
#include "engine/graphics/line.h"
#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "game/board/star.h"
#include "game/board/tile.h"
#include "game/search/cell.h"
#include "game/view/explosion.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float CELL = GridSize::CELL_SIZE;
constexpr float PICTURE_SIZE = 76;
/// The face lies above the tile's lip.
constexpr Vec2 FACE_CENTRE{0, 4};
constexpr int SPARK_COUNT = 7;

// The clips move the body and not the animator's own object, so the tile's place on the board is
// left alone. Selecting and stopping a hint both include the one-key upright track: a tile caught
// at 9 degrees in the wobble goes back to 0.
void AnimateTile(Animator& animator, Object& body)
{
    const Track upright{Channel::Rotation, {{0, 0}}, body};
    const Track pop{Channel::Scale, {{0, 0.88f}, {0.09f, 1.08f}, {0.22f, 1}}, body};
    // Full size is reached again at 0.6 and held until 0.8, which leaves a rest of 0.2 between two
    // throbs of the looped hint.
    const Track throb{Channel::Scale, {{0, 1}, {0.3f, 1.14f}, {0.6f, 1}, {0.8f, 1}}, body};
    const Track wobble{Channel::Rotation, {{0, 0}, {0.15f, 9}, {0.3f, -9}, {0.45f, 9}, {0.6f, 0}}, body};
    animator.AddClip(Zelmor_Tile::TILE_SELECT, {.tracks = {pop, upright}})
        .AddClip(Zelmor_Tile::START_HINT, {.tracks = {throb, wobble}, .loop = true})
        .AddClip(Zelmor_Tile::STOP_HINT, {.tracks = {{Channel::Scale, {{0, 1}}, body}, upright}});
}

void AddSpark(Object& sparks)
{
    Object& spark = kit::Art(sparks, Picture("board/spark"), 0.34f).Owner();
    spark.SetScale(Random::Shared().Range(0.6f, 1.0f));
    spark.Add<Body>().spin = Random::Shared().Range(-360.0f, 360.0f);
    auto& push = spark.Add<Zelmor_Explosion>();
    push.force = 260;
    push.radius = 8;
    push.upliftModifer = 5;
    push.onStart = true;
}
} // namespace

Zelmor_Tile& BuildTile(Object& parent, Picture picture)
{
    static const Picture FACE("board/tile");
    static const Picture CURSOR("board/cursor");

    Object& object = parent.AddChild("Tile").SetSize({CELL, CELL});
    auto& tile = object.Add<Zelmor_Tile>();
    tile.faceImage = kit::Art(object, FACE, CELL);
    // The cursor and the picture become children of the face, so a track on this one object moves
    // all three together.
    tile.body = tile.faceImage->Owner();
    tile.tileCursor = kit::Art(*tile.body, CURSOR, CELL).Owner().SetActive(false);
    tile.pictureImage = kit::Art(*tile.body, picture, PICTURE_SIZE);
    tile.pictureImage->Owner().SetPosition(FACE_CENTRE);
    AnimateTile(object.Add<Animator>(), *tile.body);
    return tile;
}

Line& BuildPathLine(Object& parent)
{
    const kit::Palette gold = kit::PaletteOf(Tone::Reward);
    auto& line = parent.AddChild("PathLine").Add<Line>();
    // Each narrower stroke leaves a rim of the wider one: (22 - 16) / 2 = 3 of the lower gold,
    // then (16 - 8) / 2 = 4 of the upper.
    line.strokes = {{22, gold.bottom}, {16, gold.top}, {8, Color::White()}};
    return line;
}

Object& BuildMatchBurst(Object& parent)
{
    Object& burst = parent.AddChild("MatchBurst");
    Object& ring = kit::Art(burst, Picture("board/burst"), 1.7f * CELL).Owner().SetScale(0.4f);
    // The sparks move in cells, which suits the reach of their push.
    Object& sparks = burst.AddChild("Sparks").SetScale(CELL).SetRasterScale(CELL);
    for (int i = 0; i < SPARK_COUNT; ++i)
        AddSpark(sparks);

    burst.Add<Animator>().SetIdle({.tracks = {{Channel::Scale, {{0, 0.4f}, {0.4f, 1, Ease::OutCubic}}, ring},
                                              {Channel::Opacity, {{0.1f, 1}, {0.4f, 0}}, ring},
                                              {Channel::Opacity, {{0.3f, 1}, {0.5f, 0}}, sparks}}});
    return burst;
}

Zelmor_Star& BuildFlyer(Object& parent, Picture picture, float size)
{
    // Zero is also the first key of the idle track, so the flyer doesn't show at full size before
    // the animation takes hold.
    Object& flyer = kit::Art(parent, picture, size).Owner().SetName("Flyer").SetScale(0);
    flyer.Add<Animator>().SetIdle({.tracks = {{Channel::Scale, {{0, 0}, {0.2f, 1, Ease::OutBack}}}}});
    return flyer.Add<Zelmor_Star>();
}
} // namespace Zelmor::Glinterra
