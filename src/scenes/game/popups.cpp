/*
 * Builds the popups a level can open: time up, home or retry, gems and review. Each builder
 * creates the window, sets its type and object name, and stores the buttons and texts that the
 * window works with. Apart from the review's close button, no clicks are connected here.
 * BuildLevelPopups puts them all under the UI manager's popup parent, while BuildGemPopup can also
 * be called alone with another parent and button.
 */
#include "scenes/game/popups.h"

#include "engine/motion/animator.h"
#include "game/hud/ui_manager.h"
#include "meta/popups/gem_popup_window.h"
#include "meta/popups/home_or_retry_window.h"
#include "meta/popups/review_popup_window.h"
#include "meta/popups/time_is_up_popup_window.h"
#include "scenes/kit/kit.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float PICTURE_SIZE = 150;
constexpr int RATING_STARS = 5;
constexpr float RATING_STAR_SIZE = 96;

/// A gentle nudge towards the rewarded ad whenever the popup opens.
Animator& AddRewardAdNudge(::Button& button)
{
    // Only adds the clip and returns its animator, which the popup keeps to play it by name. The
    // scale swells to 1.12, dips to 0.96 and ends at 1, so the button is back at its normal size
    // after each run.
    return button.Owner().Add<Animator>().AddClip(
        "RewardAd", {.tracks = {{Channel::Scale, {{0, 1}, {0.15f, 1.12f}, {0.3f, 0.96f}, {0.45f, 1}}}}});
}

void BuildTimeUpPopup(Object& parent)
{
    auto [popup, body] = kit::Popup<TimeIsUpPopupPopupWindow>(parent, LocalizationKey::title_timeup);
    popup.popupWindowType = PopupWindowType::TimeUpWindow;
    popup.Owner().SetName("TimeUpPopup");
    kit::Art(body, Icon::Clock, PICTURE_SIZE);
    // Empty at first, unlike the fixed captions: the popup holds the label so that its text can be
    // set later.
    popup.infoText = kit::Text(body, "", TextRole::Heading);

    popup.rewardButton = kit::AdButton(body, "+60s", Icon::Clock, kit::LARGE_BUTTON);
    popup.rewardButton->Owner().SetName("rewardButton");
    popup.AdRewardBtnAnim = AddRewardAdNudge(*popup.rewardButton);
    // The price comes from the window's own constant, so the caption can't drift from it. With a
    // price of 10 it would read "+60s  10", followed by the gem icon.
    popup.useGemButton = kit::Button(body, fmt::format("+60s  {}", TimeIsUpPopupPopupWindow::TIME_PRICE_IN_GEMS),
                                     Tone::Booster, {.trailingIcon = Icon::Gem, .size = kit::LARGE_BUTTON});
    popup.useGemButton->Owner().SetName("useGemButton");
    popup.continueButton = kit::Button(body, LocalizationKey::word_retry, Tone::Neutral,
                                       {.icon = Icon::Retry, .size = {kit::LARGE_BUTTON.x, kit::MEDIUM_BUTTON.y}});
    popup.continueButton->Owner().SetName("continueButton");
}

void BuildHomeOrRetryPopup(Object& parent)
{
    auto [popup, body] = kit::Popup<HomeOrRetryWindow>(parent, LocalizationKey::word_try_again);
    popup.popupWindowType = PopupWindowType::HomeOrRetryWindow;
    popup.Owner().SetName("HomeOrRetryPopup");
    kit::Art(body, Icon::Bomb, PICTURE_SIZE);
    // The text and the bomb picture are fixed, so this popup suits only a level lost to a bomb
    // tile.
    kit::Text(body, LocalizationKey::info_bombtile, TextRole::Heading);
    Object& buttons = kit::Row(body);
    popup.homeButton = kit::IconButton(buttons, Icon::Home, Tone::Neutral);
    popup.homeButton->Owner().SetName("homeButton");
    popup.retryButton = kit::Button(buttons, LocalizationKey::word_retry, Tone::Primary, {.icon = Icon::Retry});
    popup.retryButton->Owner().SetName("retryButton");
}

void BuildReviewPopup(Object& parent)
{
    auto [popup, body] = kit::Popup<ReviewPopupWindow>(parent, LocalizationKey::title_rateus, {.ribbon = Tone::Reward});
    popup.popupWindowType = PopupWindowType::Review;
    popup.Owner().SetName("ReviewPopup");
    // "Not now" without a rating, as the back key does.
    ::Button& close = kit::CloseButton(body);
    close.Owner().SetName("reviewCloseButton");
    // Subscribed with the popup as the receiver, since CloseWindow is its member.
    close.clicked.Subscribe(popup, &ReviewPopupWindow::CloseWindow);
    kit::Text(body, LocalizationKey::info_rateus, TextRole::Heading);

    Object& stars = kit::Row(body, 8);
    popup.rateUsStarGroup = stars;
    // The stars are added from left to right, so the highlight at index i belongs to the button
    // named i + 1: index 2 goes with "star3". The five buttons take 480 of the row's width before
    // gaps.
    for (int i = 0; i < RATING_STARS; ++i)
    {
        ::Button& star = kit::BareButton(stars, {RATING_STAR_SIZE, RATING_STAR_SIZE});
        star.Owner().SetName(fmt::format("star{}", i + 1));
        Object& face = kit::Face(star);
        kit::Art(face, Icon::StarEmpty, RATING_STAR_SIZE);
        // The full star has the same size as the empty one and shares its face, so showing it
        // covers the outline without moving anything. All of them start hidden, for a rating of
        // none.
        popup.starHighlights.emplace_back(kit::Art(face, Icon::Star, RATING_STAR_SIZE).Owner().SetActive(false));
    }
    popup.sendRateBtn = kit::Button(body, LocalizationKey::word_send, Tone::Primary);
    popup.sendRateBtn->Owner().SetName("sendRateBtn");
    // Disabled from the start, as no star is lit yet and there is no rating to send.
    popup.sendRateBtn->SetInteractable(false);
}
} // namespace

GemPopupPopupWindow& BuildGemPopup(Object& parent, ::Button& openGemPopup)
{
    auto [popup, body] = kit::Popup<GemPopupPopupWindow>(parent, LocalizationKey::word_gems, {.ribbon = Tone::Reward});
    popup.popupWindowType = PopupWindowType::EarnGemWindow;
    popup.Owner().SetName("GemPopup");
    popup.gemPopupCloseButton = kit::CloseButton(body);
    popup.gemPopupCloseButton->Owner().SetName("gemPopupCloseButton");
    kit::Sparkles(kit::Art(body, Icon::Gem, PICTURE_SIZE).Owner(), 4);
    kit::Text(body, LocalizationKey::info_gemswithads, TextRole::Heading);
    // The gem stands large above it, so the caption keeps the room of a second one.
    popup.gemPopupRewardButton =
        kit::AdButton(body, LocalizationKey::info_earnthree, {}, {kit::LARGE_BUTTON.x + 40, kit::LARGE_BUTTON.y});
    popup.gemPopupRewardButton->Owner().SetName("gemPopupRewardButton");
    popup.AdGemRewardBtnAnim = AddRewardAdNudge(*popup.gemPopupRewardButton);
    // The popup keeps the button that lies outside it, here the HUD's gem counter, so that button
    // has to exist before the popup is built.
    popup.openGemPopupButton = openGemPopup;
    return popup;
}

void BuildLevelPopups(const LevelParts& level, ::Button& openGemPopup)
{
    // Dereferenced at once, so BuildLevel must have set this parent before the popups are built.
    Object& parent = *level.ui.popupWindowParent;
    BuildTimeUpPopup(parent);
    BuildHomeOrRetryPopup(parent);
    BuildGemPopup(parent, openGemPopup);
    BuildReviewPopup(parent);
}
} // namespace Zelmor::Glinterra
