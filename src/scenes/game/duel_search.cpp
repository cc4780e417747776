/*
 * Builds the window shown while a duel's opponent is sought: two portraits with "VS" between them
 * and a growing caption below. BuildPlayer makes each side. The boxes, pictures and text are
 * stored on the DuelLoadingWindow, whose own avatar positions decide where the two sides stand.
 */
#include "game/hud/ui_manager.h"
#include "online/duel/duel_loading_window.h"
#include "scenes/game/duel_header.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float PORTRAIT_SIZE = 230;

// Returns the box that holds both glow and portrait, so moving it moves the two together; `avatar`
// receives the portrait's picture.
Object& BuildPlayer(Object& stage, Tone tone, Vec2 position, Handle<Image>& avatar)
{
    Object& side = kit::Box(stage, {PORTRAIT_SIZE, PORTRAIT_SIZE}).SetPosition(position);
    kit::Glow(side, PORTRAIT_SIZE * 1.5f, kit::PaletteOf(tone).top);
    avatar = kit::Portrait(side, PORTRAIT_SIZE, tone);
    return side;
}
} // namespace

void BuildDuelSearch(Object& windows)
{
    auto [window, body] = kit::Window<DuelLoadingWindow>(windows, kit::Backdrop::Wallpaper, kit::Order::WINDOW + 20);
    window.windowType = WindowType::DuelLoading;
    kit::TitleBar(body, LocalizationKey::word_duel, Tone::Neutral);

    Object& stage = kit::Box(body, {720, 700}).Pin(Anchor::CENTRE, {0, 40});
    window.playerTransform = BuildPlayer(stage, Tone::Primary, window.playerAvatarPosition, window.avatarImage);
    window.opponentTransform =
        BuildPlayer(stage, Tone::Danger, window.opponentAvatarPosition, window.opponentAvatarImage);
    window.opponentAvatarImage->SetPicture(kit::PictureOf(Icon::Person));

    TextStyle versus = kit::StyleOf(TextRole::Prize);
    versus.size = 110;
    Object& versusBox = kit::Box(stage, {260, 160});
    kit::Text(versusBox, "VS", versus);
    // The scale is on the box, so the 110 lettering shows at 110 * 1.4 = 154.
    versusBox.SetScale(1.4f);
    window.versusTransform = versusBox;

    window.findGameText = kit::GrowingText(body, LocalizationKey::info_findopponent,
                                           LocalizationKey::info_findopponent_dots, kit::StyleOf(TextRole::Title));
    window.findGameText->Owner().Parent()->Pin(Anchor::BOTTOM, {0, 240});
}
} // namespace Zelmor::Glinterra
