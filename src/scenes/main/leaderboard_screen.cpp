/*
 * Builds the leaderboard as a canvas with a card, two toggles that share a group, and a page under
 * each. BuildFrame lays out what both tabs share, BuildTab fills one page and ties its animations
 * to its toggle and to the screen's canvas, and BuildLeaderboardScreen hands the lists, the
 * countdown and the own record to LeaderboardUI. The list rows are not made up front: each list
 * gets BuildRow as its template and the pitch to place them by. The screen starts hidden, with the
 * weekly tab chosen.
 */
#include "scenes/main/leaderboard_screen.h"

#include "engine/motion/skeleton_player.h"
#include "online/leaderboard/leader_board_tab_button.h"
#include "online/leaderboard/leaderboard_button_animation.h"
#include "online/leaderboard/leaderboard_own_record_ui.h"
#include "online/leaderboard/leaderboard_tab_ui.h"
#include "online/leaderboard/leaderboard_ui.h"
#include "online/leaderboard/shine_effect.h"
#include "scenes/kit/kit.h"

#include <array>

namespace Zelmor::Glinterra
{
namespace
{
/// The room above the card, where the decoration stands behind the ribbon.
constexpr float CREST_HEIGHT = 214;
// Raises the ribbon and the crest above the card's edge by the same amount, and is the card's top
// padding too, so a change moves all three.
constexpr float RIBBON_OVERLAP = 58;
constexpr float HEADER_HEIGHT = 80;
// From the top of one row to the next. A record is 96 - 6 = 90 high, and the footer under the list
// has the same height.
constexpr float ROW_PITCH = 96;
constexpr float ROW_GAP = 6;
constexpr Insets CARD_PADDING{26, RIBBON_OVERLAP, 26, 36};
constexpr std::array MEDALS{Tone::Reward, Tone::Locked, Tone::Danger};

TextStyle RowText(Align align)
{
    TextStyle style = kit::StyleOf(TextRole::Body);
    style.align = align;
    style.flow = TextFlow::Cut;
    return style;
}

/// Pinned rather than stacked, so that two hundred rows cost the layout nothing.
LeaderboardTabUI::RowParts FillRow(Object& record, const TextStyle& rankStyle)
{
    auto& rank = kit::Text(record, "", rankStyle, {84, 56});
    rank.Owner().SetName("rankText").Pin(Anchor::LEFT, {6, 3});
    auto& avatar = kit::Art(record, {}, 72);
    avatar.Owner().SetName("avatarImage").Pin(Anchor::LEFT, {92, 2});

    TextStyle nameStyle = RowText(Align::Start);
    nameStyle.minSize = 24;
    auto& nickname = kit::Text(record, "", nameStyle);
    // The offsets keep the columns clear of each other: the avatar ends at 92 + 72 = 164 and the
    // name starts at 178; the score reaches 62 + 116 = 178 in from the right, and the name stops
    // at 186.
    nickname.Owner().SetName("nicknameText").Stretch({178, 4, 186, 10});

    auto& score = kit::Text(record, "", RowText(Align::End), {116, 56});
    score.Owner().SetName("scoreText").Pin(Anchor::RIGHT, {-62, 3});
    kit::Art(record, Icon::Star, 44).Owner().Pin(Anchor::RIGHT, {-14, 3});
    return {record, rank, avatar, nickname, score};
}

LeaderboardTabUI::RowParts BuildRow(Object& content)
{
    // Counted before the new record is added, so the first row gets 0 and the first medal. The
    // place comes from the order of building alone, so the content must hold nothing but rows,
    // built from the top down.
    const std::size_t place = content.Children().size();
    Object& record = content.AddChild("Record").SetHeight(ROW_PITCH - ROW_GAP);
    kit::PaintPlate(record, Tone::Reward);
    kit::PaintRounded(record.AddChild("Band").Stretch(), kit::PaletteOf(Tone::Cream).lip.WithAlpha(0.18f), 22);
    if (place >= MEDALS.size())
        return FillRow(record, RowText(Align::Centre));

    // Laid before FillRow adds the rank, so that the number lies over the disc.
    kit::PaintDisc(kit::Box(record, {64, 64}).Pin(Anchor::LEFT, {15, 1}), MEDALS[place]);
    return FillRow(record, kit::StyleOn(MEDALS[place], 30));
}

Toggle& BuildHeader(Object& bar, PhraseKey caption)
{
    Toggle& toggle = kit::BareToggle(bar, {0, HEADER_HEIGHT});
    toggle.group = bar.Get<ToggleGroup>();
    auto& header = toggle.Owner().SetName(std::string(caption.Name())).SetFlex(1).Add<LeaderBoardTabButton>();
    header.selectedColor = kit::PaletteOf(Tone::Neutral).bottom;
    header.deselectedColor = kit::PaletteOf(Tone::Cream).lip;
    header.labelText = kit::Text(kit::Face(toggle), caption, TextRole::Heading);
    header.labelText->Owner().Stretch({8, 0, 8, 10});
    header.bottomLine = kit::PaintPill(kit::Box(kit::Face(toggle), {0, 8}).Pin(Anchor::BOTTOM).StretchAcross(8));
    return toggle;
}

struct Frame
{
    Canvas& canvas;
    Object& crest;
    Label& title;
    Object& headers;
    Object& pages;
};

struct Tab
{
    LeaderboardTabUI& list;
    Toggle& header;
    /// One row high, under the list.
    Object& footer;
};

Tab BuildTab(const Frame& frame, PhraseKey caption, std::string_view skeleton)
{
    Toggle& header = BuildHeader(frame.headers, caption);
    Object& page = frame.pages.AddChild("Page").Stretch();
    auto& pageCanvas = page.Add<Canvas>();
    auto& list = page.Add<LeaderboardTabUI>();

    // Leaves 96 + 6 = 102 free at the bottom: 90 for the footer and a gap of 12 above it.
    Object& viewport = page.AddChild("List").Stretch({.bottom = ROW_PITCH + ROW_GAP}).SetClipping(true);
    list.viewPort = viewport;
    list.contentPanel = viewport.AddChild("Content").Pin(Anchor::TOP).StretchAcross();
    list.scrollRect = viewport.Add<ScrollView>();
    list.scrollRect->viewport = viewport;
    list.scrollRect->content = list.contentPanel;
    list.rowTemplate = BuildRow;
    list.rowPitch = ROW_PITCH;

    list.leaderboardAnimation = frame.crest.AddChild("Decoration").Add<SkeletonPlayer>();
    list.leaderboardAnimation->SetSkeleton(Skeleton::Load(skeleton));

    // A page shows, and its animations run, only while its tab is chosen and the whole screen is
    // visible. Either can change without the other, so all three events lead here. The captures
    // refer to the objects themselves, not to the frame, which is gone by the time the screen is
    // in use.
    const auto follow = [&list, &header, &pageCanvas, &screenCanvas = frame.canvas] {
        const bool isShown = header.IsOn() && screenCanvas.IsEnabled();
        pageCanvas.SetEnabled(isShown);
        list.leaderboardAnimation->SetEnabled(isShown);
        if (isShown)
            list.StartAnimations();
        else
            list.StopAnimations();
    };
    header.changed.Subscribe(list, follow);
    frame.canvas.shown.Subscribe(list, follow);
    frame.canvas.hidden.Subscribe(list, follow);
    // No event has come yet. The screen's canvas is still off, so this first call hides the page
    // and its decoration.
    follow();

    return {list, header, kit::Box(page, {0, ROW_PITCH - ROW_GAP}).Pin(Anchor::BOTTOM).StretchAcross()};
}

Label& BuildCountdown(Object& footer)
{
    auto [pill, icon, value] = kit::Counter(footer, Icon::Clock, 320, Tone::Cream);
    return value;
}

LeaderboardOwnRecordUI& BuildOwnRecord(Object& footer)
{
    kit::PaintPlate(footer.SetActive(false), Tone::Reward);
    const auto row = FillRow(footer, RowText(Align::Centre));
    auto& own = footer.Add<LeaderboardOwnRecordUI>();
    own.rankText = row.rankText;
    own.avatarImage = row.avatarImage;
    own.nicknameText = row.nicknameText;
    own.scoreText = row.scoreText;
    return own;
}

Frame BuildFrame(Object& parent)
{
    Object& root = parent.AddChild("Leaderboard").Stretch();
    auto& canvas = root.Add<Canvas>();
    canvas.SetEnabled(false);
    kit::Wallpaper(root);

    Object& sheet =
        root.AddChild("Sheet").SetAnchors(Anchor::BOTTOM, Anchor::TOP).SetWidth(kit::CONTENT_WIDTH + kit::GAP);
    Object& crest = sheet.AddChild("Crest").Pin(Anchor::TOP, {0, RIBBON_OVERLAP - CREST_HEIGHT});
    Object& card = sheet.AddChild("Card").Stretch({.top = CREST_HEIGHT, .bottom = 2 * kit::MARGIN});
    kit::PaintCard(card);
    auto [ribbon, title] = kit::Ribbon(card, LocalizationKey::title_leaderboard, Tone::Danger, {560, 108});
    ribbon.Pin(Anchor::TOP, {0, RIBBON_OVERLAP});

    Object& inside = card.AddChild("Inside").Stretch(CARD_PADDING);
    Object& headers = kit::Row(inside, {0, HEADER_HEIGHT}, 0).Pin(Anchor::TOP).StretchAcross();
    // Must be here before the headers, which fetch the group from the bar.
    headers.Add<ToggleGroup>();
    return {canvas, crest, title, headers, inside.AddChild("Pages").Stretch({.top = HEADER_HEIGHT + 2 * ROW_GAP})};
}
} // namespace

LeaderboardParts BuildLeaderboardScreen(Object& parent)
{
    const Frame frame = BuildFrame(parent);
    const Tab weekly = BuildTab(frame, LocalizationKey::word_weekly, "leaderboard_weekly");
    const Tab global = BuildTab(frame, LocalizationKey::word_global, "leaderboard_global");
    // Both tabs have their subscriptions by now. With the canvas still off, this chooses a page
    // without starting its animations.
    weekly.header.SetOn(true);

    auto& screen = frame.canvas.Owner().Add<LeaderboardUI>();
    screen.weeklyLeaderboardTabUI = weekly.list;
    screen.globalLeaderboardTabUI = global.list;
    screen.tournementRemainingTimeText = BuildCountdown(weekly.footer.SetActive(false));
    screen.globalOwnerRecord = BuildOwnRecord(global.footer);

    Object& notice =
        kit::Text(frame.pages, LocalizationKey::leaderboard_unavailable, TextRole::Body, {480, 200}).Owner();
    // The notice lies over either tab until the boards are filled; then it goes, and the countdown
    // appears under the weekly list.
    screen.filled.Subscribe(notice, [&notice, &countdown = weekly.footer] {
        notice.SetActive(false);
        countdown.SetActive(true);
    });
    return {frame.canvas, frame.title};
}

Object& BuildLeaderboardIcon(Object& parent, float size)
{
    Object& icon = kit::Box(parent, {size, size});
    auto& animation = icon.Add<LeaderboardButtonAnimation>();
    animation.glowCanvasGroup = kit::Glow(icon, 2 * size).Owner();

    // The extra pixels keep the trophy sharp while it swells.
    Object& trophy = kit::Art(icon, Icon::Trophy, size).Owner().SetRasterScale(1.3f);
    animation.clockTransform = trophy;
    animation.shineEffect = trophy.AddChild("Shine").Stretch().Add<ShineEffect>(kit::PictureOf(Icon::Trophy));
    return icon;
}
} // namespace Zelmor::Glinterra
