/*
 * Builds the looks of the bomb, frozen and naughty tiles out of kit pictures and animators. Each
 * look has one Add…Look function with two users: the board builders, which first make a
 * Zelmor_SpecialTile and then hand it the parts that it drives, and the sample, which draws the
 * look without that component. SpecialTileTemplates pairs each kind with its builder, and
 * BuildSpecialTileInfo fills the UI manager's explanation panel with one sample per kind.
 */
#include "scenes/game/special_tiles.h"

#include "engine/motion/animator.h"
#include "game/art/tile_art.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_generator.h"
#include "game/search/cell.h"
#include "game/special/special_tile.h"
#include "game/state/data.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float CELL = GridSize::CELL_SIZE;
/// The face of a tile lies above its lip.
constexpr Vec2 FACE_CENTRE{0, 4};
constexpr float PICTURE_SIZE = 76;
constexpr float FUSE_SIZE = 64;
// How far the shine goes to either side of the ice's centre.
constexpr float SHINE_TRAVEL = 34;
constexpr float SAMPLE_SIZE = 192;
constexpr float SAMPLE_ROOM = 1.2f;

// The parts that BuildBomb stores in the tile. The sample ignores them.
struct BombLook
{
    Label& timer;
    Object& blast;
};

BombLook AddBombLook(Object& parent, float seconds)
{
    // A bright ball with a white rim, so that the countdown stands out on light tiles and dark scenery alike.
    Object& fuse = kit::Art(parent, kit::Toned(Picture("board/fuse"), Tone::Danger), FUSE_SIZE).Owner().SetName("Fuse");
    // Half the cell less half the fuse would put it flush into the top right corner; the extra 4
    // and 2 push it a little over the edges.
    fuse.SetPosition({CELL / 2 - FUSE_SIZE / 2 + 4, CELL / 2 - FUSE_SIZE / 2 + 2});
    kit::Pulse(fuse, 1.08f, 0.8f);

    TextStyle style = kit::StyleOn(Tone::Danger, 36);
    style.flow = TextFlow::Line;
    // The cast cuts off the fraction: 9.8 seconds show as "9".
    Label& timer = kit::Text(fuse, std::to_string(static_cast<int>(seconds)), style, {50, 40});
    timer.Owner().SetPosition({-2, -3});

    Object& blast = kit::Art(fuse, Picture("board/blast"), 2.2f * CELL).Owner().SetName("Explosion");
    // A child of the fuse, so the fuse's offset is taken back to centre the blast on the cell. The
    // fuse must have its position by now. The blast stays hidden until it is activated.
    blast.SetPosition(-fuse.Position()).SetActive(false);
    // Grows to full size within 0.3 s, then fades out until 0.6 s.
    blast.Add<Animator>().SetIdle({.tracks = {{Channel::Scale, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}}},
                                              {Channel::Opacity, {{0.3f, 1}, {0.6f, 0}}}}});
    return {timer, blast};
}

struct IceLook
{
    Animator& thaw;
    Animator& sweep;
};

IceLook AddIceLook(Object& parent)
{
    Object& ice = kit::Art(parent, Picture("board/ice"), CELL).Owner().SetName("Ice");
    auto& thaw = ice.Add<Animator>();
    thaw.SetIdle({.tracks = {{Channel::Scale, {{0, 1}, {0.15f, 1.08f}, {0.6f, 1.25f}}},
                             {Channel::Opacity, {{0, 1}, {0.6f, 0}}}}});
    // Off from the start, or the ice would melt at once. Enabling the animator plays the thaw.
    thaw.SetEnabled(false);

    Object& shine = kit::Art(ice, Picture("board/shine"), Vec2{24, 0.8f * CELL}).Owner().SetName("Shine");
    auto& sweep = shine.Add<Animator>();
    // Crosses in 0.9 s, then rests until 2.6 s. Both tracks end at 2.6 so that they repeat
    // together, and the jump back to the left happens at opacity 0, where it can't be seen.
    sweep.SetIdle({.tracks = {{Channel::X, {{0, -SHINE_TRAVEL}, {0.9f, SHINE_TRAVEL}, {2.6f, SHINE_TRAVEL}}},
                              {Channel::Opacity, {{0, 0}, {0.2f, 1}, {0.7f, 1}, {0.9f, 0}, {2.6f, 0}}}},
                   .loop = true});
    return {thaw, sweep};
}

void AddNaughtyLook(Object& parent)
{
    Object& imp = kit::Art(parent, Picture("board/naughty"), 1.2f * CELL).Owner().SetName("Imp");
    imp.SetPosition({0, 0.06f * CELL});
    imp.Add<Animator>().SetIdle(
        {.tracks = {{Channel::Rotation, {{0, 0}, {0.2f, 4}, {0.4f, -4}, {0.6f, 0}, {2.2f, 0}}}}, .loop = true});
}

// The part that all kinds share. The ring is added before the look, so that it lies behind it, and
// stays inactive until the tile is explained.
Zelmor_SpecialTile& AddSpecialTile(Object& parent, SpecialTileKind type)
{
    Object& object = parent.AddChild("SpecialTile").SetSize({CELL, CELL});
    auto& special = object.Add<Zelmor_SpecialTile>(type);
    // A soft ring that marks the tile that the explanation speaks of.
    Object& ring = kit::Art(object, Picture("board/burst"), 1.6f * CELL).Owner().SetName("Instruction");
    kit::Pulse(ring, 1.1f, 0.9f).SetActive(false);
    special.instruction = ring;
    return special;
}

Zelmor_SpecialTile& BuildBomb(Object& parent)
{
    Zelmor_SpecialTile& special = AddSpecialTile(parent, SpecialTileKind::BOMB);
    Zelmor_SpecialTile::Bomb& bomb = special.BombTile();
    // The first text of the countdown comes from the tile's own timer, so the two start out equal.
    const BombLook look = AddBombLook(special.Owner(), bomb.timer);
    bomb.timerTxt = look.timer;
    bomb.explosionFx = look.blast;
    return special;
}

Zelmor_SpecialTile& BuildFrozen(Object& parent)
{
    Zelmor_SpecialTile& special = AddSpecialTile(parent, SpecialTileKind::FROZEN);
    const IceLook look = AddIceLook(special.Owner());
    special.FrozenTile().frozenAnim = look.thaw;
    special.FrozenTile().lightSweepAnim = look.sweep;
    return special;
}

Zelmor_SpecialTile& BuildNaughty(Object& parent)
{
    Zelmor_SpecialTile& special = AddSpecialTile(parent, SpecialTileKind::NAUGHTY);
    AddNaughtyLook(special.Owner());
    return special;
}

} // namespace

// With a size of 192 the scale makes the cell 192 / 1.2 = 160 wide, which leaves 16 free on each
// side. There is no Zelmor_SpecialTile on it, so nothing counts down or thaws here.
Object& BuildSpecialTileSample(Object& parent, SpecialTileKind type, float size)
{
    // The tile's burst and the naughty tile's imp reach past the cell.
    const float scale = size / (CELL * SAMPLE_ROOM);
    Object& box = kit::Box(parent, {size, size});
    Object& tile = box.AddChild("Sample").SetSize({CELL, CELL}).SetScale(scale).SetRasterScale(scale);
    kit::Art(tile, Picture("board/tile"), CELL);
    kit::Art(tile, LoadTileSet(Data::ConstStrings::FRUITS).front(), PICTURE_SIZE).Owner().SetPosition(FACE_CENTRE);
    switch (type)
    {
    // No tile to ask for its seconds, so a default Bomb supplies them.
    case SpecialTileKind::BOMB: AddBombLook(tile, Zelmor_SpecialTile::Bomb().timer); break;
    case SpecialTileKind::FROZEN: AddIceLook(tile); break;
    case SpecialTileKind::NAUGHTY: AddNaughtyLook(tile); break;
    }
    return box;
}

// A new kind needs an entry here, a case in BuildSpecialTileSample and a place in
// BuildSpecialTileInfo's list.
std::vector<Zelmor_SpecialTileData> SpecialTileTemplates()
{
    return {{SpecialTileKind::BOMB, BuildBomb},
            {SpecialTileKind::FROZEN, BuildFrozen},
            {SpecialTileKind::NAUGHTY, BuildNaughty}};
}

void BuildSpecialTileInfo(Object& root, Zelmor_UiManager& ui)
{
    auto [panel, body] =
        kit::Dialog(root, "SpecialTileInfo", LocalizationKey::tab_specialtiles, {.ribbon = Tone::Booster});
    SpecialTileInfo& info = ui.specialTileInfo;
    info.panel = panel;
    for (const SpecialTileKind type : {SpecialTileKind::BOMB, SpecialTileKind::FROZEN, SpecialTileKind::NAUGHTY})
        info.samples.emplace_back(BuildSpecialTileSample(body, type, SAMPLE_SIZE));
    // Empty for now: the text depends on the kind that is being explained.
    info.infoTxt = kit::Text(body, "", TextRole::Body);
    info.okBtn = kit::Button(body, LocalizationKey::word_ok, Tone::Primary);
}
} // namespace Zelmor::Glinterra
