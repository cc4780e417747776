#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "online/duel/duel_level_end_window.h"
#include "scenes/game/duel_header.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float PORTRAIT_SIZE = 200;
constexpr Vec2 SIDE_SIZE{280, 360};
/// The sides start outside the card and bounce in to their places.
constexpr float ENTRY_OFFSET = 520;
constexpr float PORTRAIT_HEIGHT = 70;
/// Where a side's ribbon comes to rest, under the portrait.
constexpr float RIBBON_REST = -100;

struct Side
{
    Object& object;
    Image& avatar;
    Label& score;
    /// Under the portrait; it drops into place.
    Object& ribbon;
    Object& frame;
    Object& details;
};

Side BuildSide(Object& layout, Vec2 start, Tone tone)
{
    Object& side = kit::Box(layout, SIDE_SIZE).SetPosition(start);
    // Behind the portrait, out of which it drops.
    Object& ribbon = kit::Box(side, {SIDE_SIZE.x, 108}).SetPosition({0, RIBBON_REST + 161});
    kit::PaintChip(ribbon, tone);
    Object& details = kit::Column(ribbon, 0).SetWidth(SIDE_SIZE.x - 30);
    auto [pill, icon, value] = kit::Counter(details, Icon::Star, 170, Tone::Cream);
    (void)pill;
    (void)icon;

    Object& frame = kit::Box(side, {PORTRAIT_SIZE * 1.3f, PORTRAIT_SIZE * 1.3f}).SetPosition({0, PORTRAIT_HEIGHT});
    kit::Glow(frame, PORTRAIT_SIZE * 1.3f, kit::PaletteOf(tone).top);
    Image& avatar = kit::Portrait(side, PORTRAIT_SIZE, tone);
    avatar.Owner().Parent()->SetPosition({0, PORTRAIT_HEIGHT});
    return {side, avatar, value, ribbon, frame, details};
}

void BuildWinOrLoss(Object& layout, DuelLevelEndWindow& window)
{
    Object& canvas = layout.AddChild("WinOrLoss").Stretch();
    canvas.Add<Canvas>();
    window.winLooseCanvas = kit::HideByCanvas(canvas);
    Object& canvasObject = window.winLooseCanvas->Owner();

    const Side winner = BuildSide(canvasObject, {-ENTRY_OFFSET, -230}, Tone::Reward);
    kit::Art(winner.object, Icon::Crown, 90).Owner().SetPosition({0, PORTRAIT_HEIGHT + 135});
    window.winnerNameText = kit::CutToFit(kit::Text(winner.details, "", TextRole::Outlined));
    const Side loser = BuildSide(canvasObject, {ENTRY_OFFSET, -230}, Tone::Neutral);

    window.winnerObject = winner.object;
    window.winnerAvatar = winner.avatar;
    window.winnerScore = winner.score;
    window.winnerRibbonTransform = winner.ribbon;
    window.winnerCanvasGroup = winner.details;
    window.winnerFrameCanvasGroup = winner.frame;
    window.loserObject = loser.object;
    window.loserAvatar = loser.avatar;
    window.loserScore = loser.score;
    window.loserRibbonTransform = loser.ribbon;
    window.loserCanvasGroup = loser.details;
    window.loserFrameCanvasGroup = loser.frame;
}

void BuildDraw(Object& parent, DuelLevelEndWindow& window)
{
    Object& layout = parent.AddChild("Draw").Stretch();
    layout.Add<Canvas>();
    window.drawCanvas = kit::HideByCanvas(layout);

    const Side player = BuildSide(layout, {-ENTRY_OFFSET, -230}, Tone::Primary);
    const Side opponent = BuildSide(layout, {ENTRY_OFFSET, -230}, Tone::Danger);
    kit::Text(player.details, LocalizationKey::duel_player, TextRole::Outlined);
    kit::Text(opponent.details, LocalizationKey::duel_opponent, TextRole::Outlined);

    window.drawWinnerObject = player.object;
    window.drawPlayerAvatar = player.avatar;
    window.drawPlayerScore = player.score;
    window.drawPlayerRibbonTransform = player.ribbon;
    window.drawWinnerCanvasGroup = player.details;
    window.drawWinnerFrameCanvasGroup = player.frame;
    window.drawLoserObject = opponent.object;
    window.drawOpponentAvatar = opponent.avatar;
    window.drawOpponentScore = opponent.score;
    window.drawOpponentTransform = opponent.ribbon;
    window.drawLoserCanvasGroup = opponent.details;
    window.drawLoserFrameCanvasGroup = opponent.frame;
}

/// Hidden until the meter has counted; its animator brings it in.
Animator& BringIn(Button& button)
{
    button.Owner().SetActive(false);
    return button.Owner().Add<Animator>().AddClip("Next",
                                                  {.tracks = {{Channel::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}}}}});
}

void BuildButtons(Object& column, Zelmor_GameManager& controller)
{
    // The room is kept from the start, so that the card stays where it is when the buttons come.
    Object& buttons = kit::Row(kit::Box(column, {kit::CONTENT_WIDTH, kit::LARGE_BUTTON.y}), 28);
    Button& home = kit::IconButton(buttons, Icon::Home, Tone::Neutral);
    home.Owner().SetName("duelHomeButton");
    home.clicked.Subscribe(controller, &Zelmor_GameManager::OnYesToMainLevelEnd);
    controller.duelHomeButton = home;
    controller.duelHomeBtnAnim = BringIn(home);

    Button& next = kit::Button(buttons, LocalizationKey::duel_next, Tone::Primary, {.size = kit::LARGE_BUTTON});
    next.Owner().SetName("duelNextButton");
    next.clicked.Subscribe(controller, [&controller] { controller.NextLevel(Data::ConstStrings::GAME_SCENE); });
    controller.duelNextButton = next;
    controller.duelNextBtnAnim = BringIn(next);
}

void BuildRewards(Object& body, DuelLevelEndWindow& window, Zelmor_GameManager& controller)
{
    Object& meter = kit::Row(body, 8);
    kit::Art(meter, Icon::Star, 64);
    auto [bar, fill] = kit::ProgressBar(meter, {400, 50});
    (void)fill;
    window.starProgress = bar.SetRange(0, 5000);
    window.collectedStarText = kit::Text(bar.Owner(), "", TextRole::Small);
    kit::Art(meter, Icon::Gift, 72);
    controller.duelProgressBar = meter;

    TextStyle prize = kit::StyleOf(TextRole::Prize);
    window.duelGemText = kit::Text(body, "", prize);
    // The gems are written just above it, so the caption takes the whole width. Its room stays while it is hidden,
    // so that the card, and the buttons under it, keep their place when the offer comes or goes.
    constexpr Vec2 OFFER_SIZE{560, kit::MEDIUM_BUTTON.y};
    window.rewardedButton =
        kit::AdButton(kit::Box(body, OFFER_SIZE), LocalizationKey::levelend_doublereward, {}, OFFER_SIZE);
}
} // namespace

void BuildDuelResult(Object& windows, Zelmor_GameManager& controller)
{
    auto [window, body] = kit::Window<DuelLevelEndWindow>(windows, kit::Backdrop::Wallpaper, kit::Order::WINDOW + 10);
    window.windowType = WindowType::DuelLevelEnd;
    // A little below the middle of the sides' room: the crown stands above the winner's portrait.
    window.winnerFinalPosition = {-150, -40};
    window.loserFinalPosition = {150, -40};

    Object& column = kit::Column(body, kit::GAP).Pin(Anchor::CENTRE);
    window.titleText = kit::Ribbon(column, "", Tone::Danger).label;
    Object& card = kit::Card(column);
    Object& layout = kit::Box(card, {620, 360});
    BuildWinOrLoss(layout, window);
    BuildDraw(layout, window);
    BuildRewards(card, window, controller);
    controller.duelEndWindow = window;

    BuildButtons(column, controller);
}
} // namespace Zelmor::Glinterra
