/*
 * Builds the duel manager for every level and, in a duel, the windows that go with it. The header
 * shows both players' portraits, names and scores around a shared bar, with a lead line for each
 * side and a set of instruction pages below. The builders here only make the parts and hand them
 * to DuelTopPanel, whose fields are the link between this layout and the running duel.
 */
#include "scenes/game/duel_header.h"

#include "game/board/board_manager.h"
#include "game/hud/pause_panel.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "online/duel/duel_mode_manager.h"
#include "online/duel/duel_top_panel.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float HEADER_HEIGHT = 290;
constexpr float PORTRAIT_SIZE = 136;
constexpr Vec2 BAR_SIZE{360, 44};
constexpr Vec2 LEAD_SIZE{170, 12};
constexpr float SIDE_WIDTH = 180;
/// The tops of the bar and of the scores under it.
constexpr float BAR_LINE = -128;
constexpr float SCORE_LINE = -206;

struct Side
{
    Image& avatar;
    Label& name;
    Label& score;
};

// Builds one side from its corner: the portrait and name hang at the screen's edge, but the score
// is pinned to the middle of the header, under the bar.
Side BuildSide(Object& header, Vec2 corner, Tone tone)
{
    // The sign that leads from the side's own edge towards the middle: 1 on the left, -1 on the
    // right. The column is thus moved 4 inwards, and the negated sign puts the left score at -90
    // and the right one at 90.
    const float outward = corner.x == 0 ? 1.f : -1.f;
    Object& column = kit::Column(header, 2).SetWidth(SIDE_WIDTH);
    column.Pin(corner, {outward * 4, -14});
    Image& avatar = kit::Portrait(column, PORTRAIT_SIZE, tone);
    Label& name = kit::CutToFit(kit::Text(column, "", TextRole::Outlined));

    auto [pill, icon, value] = kit::Counter(header, Icon::Star, 150);
    pill.Pin(Anchor::TOP, {-outward * 90, SCORE_LINE});
    value.SetText("0");
    return {avatar, name, value};
}

/// A thin line that grows away from the centre while one side leads.
Slider& LeadLine(Object& parent, float y, FillDirection direction, Tone tone)
{
    auto [line, fill] = kit::ProgressBar(parent, LEAD_SIZE, tone, kit::Ground::Scenery);
    // Half a length to the side puts the line's starting end on the centre: one that fills from
    // the left covers 0 to 170, the other -170 to 0.
    const float x = direction == FillDirection::FromLeft ? LEAD_SIZE.x / 2 : -LEAD_SIZE.x / 2;
    line.Owner().Pin(Anchor::TOP, {x, y});
    fill.SetFillDirection(direction);
    return line.SetRange(0, DuelTopPanel::CENTRE);
}

void BuildBar(Object& header, DuelTopPanel& panel)
{
    // The player's green pushes the opponent's coral back.
    Object& track = kit::Box(header, BAR_SIZE).Pin(Anchor::TOP, {0, BAR_LINE});
    kit::PaintPill(track, kit::PaletteOf(Tone::Danger).bottom);
    auto [bar, fill] = kit::ProgressBar(track, BAR_SIZE, Tone::Primary, kit::Ground::Scenery);
    // Twice the range of a lead line, so a value of CENTRE is a tie and fills exactly half of the
    // bar.
    panel.progressBar = bar.SetRange(0, 2 * DuelTopPanel::CENTRE);
    kit::Art(track, Icon::Duel, 70);

    // The bar ends at -128 - 44 = -172. The lead lines start 10 below that, at -182, and end at
    // -194, which keeps them clear of the scores at -206.
    panel.leftFiller = LeadLine(header, BAR_LINE - 54, FillDirection::FromLeft, Tone::Primary);
    panel.rightFiller = LeadLine(header, BAR_LINE - 54, FillDirection::FromRight, Tone::Danger);
}

void BuildInstructions(Object& windows, DuelTopPanel& panel)
{
    struct Page
    {
        PhraseKey text;
        /// Where the bubble stands under the header, and where its tail points.
        float x;
        float tail;
    };
    // The panel receives the pages in this order. The tail is placed within its bubble, so the two
    // offsets add up: -60 - 30 = -90 is where the player's score is pinned, and 60 + 30 = 90 the
    // opponent's.
    const Page PAGES[] = {
        {LocalizationKey::duel_infolines, 0, 0},
        {LocalizationKey::duel_infoyou, -60, -30},
        {LocalizationKey::duel_infoopponent, 60, 30},
        {LocalizationKey::duel_infotrophy, 0, 0},
    };
    for (const Page& page : PAGES)
    {
        Object& layer = kit::Layer(windows, "Instruction", kit::Order::EFFECTS);
        // The dimmer begins below the header, so the parts being explained stay bright.
        kit::Dimmer(layer).Owner().Stretch({.top = HEADER_HEIGHT});
        auto [bubble, body, tail] = kit::Bubble(layer, 520, kit::Tail::Up);
        bubble.Pin(Anchor::TOP, {page.x, -HEADER_HEIGHT - 10});
        tail.SetPosition({page.tail, tail.Position().y});
        kit::Text(body, page.text);
        Button& next = kit::Button(body, LocalizationKey::word_next, Tone::Primary, {.size = kit::SMALL_BUTTON});
        next.Owner().SetName("instructionNextButton");
        next.clicked.Subscribe(panel, &DuelTopPanel::Next);
        // Every page is built at once and hidden by its canvas, and all their buttons call the
        // same Next, so it is the panel that keeps track of the page.
        panel.progressInstructions.push_back(kit::HideByCanvas(layer));
    }
}
} // namespace

DuelTopPanel& BuildDuelHeader(Object& windows, PausePanel& pause)
{
    auto [panel, body] = kit::Window<DuelTopPanel>(windows, kit::Backdrop::None, kit::Order::HUD);
    panel.windowType = WindowType::DuelTop;
    Object& header = body.AddChild("Header").Pin(Anchor::TOP).StretchAcross().SetHeight(HEADER_HEIGHT);

    Button& pauseButton = kit::IconButton(header, Icon::Pause, Tone::Neutral, kit::SMALL_ICON_BUTTON);
    pauseButton.Owner().SetName("pauseButton").Pin(Anchor::TOP, {0, -kit::MARGIN});
    pause.OpenBy(pauseButton);

    const Side player = BuildSide(header, Anchor::TOP_LEFT, Tone::Primary);
    const Side opponent = BuildSide(header, Anchor::TOP_RIGHT, Tone::Danger);
    panel.userAvatarImage = player.avatar;
    panel.userNickName = player.name;
    panel.leftProgressText = player.score;
    panel.opponentAvatarImage = opponent.avatar;
    panel.opponentNickname = opponent.name;
    panel.rightProgressText = opponent.score;
    BuildBar(header, panel);
    BuildInstructions(windows, panel);
    return panel;
}

// The board must already have a parent here, duel or not, since that parent is taken as the tile
// board. The window parent is needed only in a duel.
void BuildDuel(Object& root, const LevelParts& level, const HudParts& hud, PausePanel& pause)
{
    auto& duel = root.AddChild("DuelModeManager").Add<DuelModeManager>();
    duel.topPanel = hud.topPanel;
    duel.bottomPanel = hud.bottomPanel;
    duel.nodeBoard = level.board.nodeParent;
    duel.tileBoard = *level.board.Owner().Parent();
    // Past this point everything belongs to a duel; in other levels duelTopPanel is not assigned
    // here.
    if (!Data::IsDuel())
        return;

    Object& windows = *level.ui.windowParent;
    duel.duelTopPanel = BuildDuelHeader(windows, pause);
    BuildDuelSearch(windows);
    BuildDuelResult(windows, level.controller);
}
} // namespace Zelmor::Glinterra
