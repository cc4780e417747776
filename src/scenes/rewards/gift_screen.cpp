/*
 * Builds the gift window: a closed box with a glow, an open box, and a row of three cards with two
 * buttons below. Box and cards start hidden, by a disabled canvas or an inactive object, and
 * GiftPanel receives handles to them so that it can reveal them in turn. The window's sorting
 * order is passed down to the cards, whose canvases are sorted relative to it.
 */
#include "meta/rewards/gift_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_windows.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
namespace
{
constexpr Vec2 BOX_ROOM{660, 560};
constexpr float BOX_SIZE = 460;
/// The closed box grows from this to its full size when the window opens.
constexpr float BOX_START_SCALE = 0.3f;
constexpr float GLOW_SIZE = 760;
/// Narrow enough that an outer card, grown by half as it turns, stays on the screen.
constexpr Vec2 CARD_SIZE{184, 258};
constexpr int CARD_COUNT = 3;

// The object gets a canvas of its own, so it can be shown and hidden through that canvas while it
// stays active. It returns the same object, which lets calls be chained.
Object& WithCanvas(Object& object, bool enabled)
{
    object.Add<Canvas>().SetEnabled(enabled);
    return object;
}

// `order` is the window's sorting order. `number` counts from 1 and goes only into the button's
// name, giftCard1 to giftCard3.
GiftCard& BuildCard(Object& row, GiftPanel& panel, int order, int number)
{
    Object& object = kit::Box(row, CARD_SIZE).SetName("GiftCard");
    auto& card = object.Add<GiftCard>();
    card.giftPanel = panel;
    // baseOrder keeps the window's bare order, while the canvas below starts at that order plus
    // RESTING_ORDER. A change to one needs the same change to the other.
    card.baseOrder = order;
    card.faceCanvas = object.Add<Canvas>(order + GiftCard::RESTING_ORDER);

    Button& button = kit::BareButton(object, CARD_SIZE);
    button.Owner().SetName(fmt::format("giftCard{}", number));
    Object& face = kit::Face(button);
    // This is the whole button, not the local `face`, which is the part that holds the plate, the
    // texts and the picture.
    card.face = button.Owner();
    kit::PaintCard(face.AddChild("Plate").Stretch());

    card.textTitle = kit::Text(face, "", TextRole::Heading, {CARD_SIZE.x - 24, 64});
    card.textTitle->Owner().Pin(Anchor::TOP, {0, -18});
    card.textCount = kit::Text(face, "", TextRole::Prize, {CARD_SIZE.x - 24, 64});
    card.textCount->Owner().Pin(Anchor::BOTTOM, {0, 22});

    card.giftData.gemSprite = kit::PictureOf(Icon::Gem);
    card.giftData.hintSprite = kit::PictureOf(Icon::Hint);
    card.giftData.shuffleSprite = kit::PictureOf(Icon::Shuffle);
    card.giftData.bombSprite = kit::PictureOf(Icon::Bomb);
    card.giftData.timeFreezeSprite = kit::PictureOf(Icon::Freeze);
    // Set before the image is made, because the image takes its first picture from this field: a
    // new card shows its back.
    card.giftData.unknownGiftSprite = Picture("rewards/card_back");
    auto& image = face.AddChild("Picture").Add<Image>(card.giftData.unknownGiftSprite);
    image.SetNativeSize();
    card.giftCardImage = image;
    return card;
}

void BuildBox(GiftPanel& panel, Object& room)
{
    // At a scale of 0.3 the 760 glow starts 228 units across and the 460 box below starts at 138.
    Object& glow = WithCanvas(room.AddChild("Glow"), false).SetScale(BOX_START_SCALE);
    kit::Glow(glow, GLOW_SIZE);
    panel.glowImage = glow;

    Object& closed = WithCanvas(room.AddChild("Gift"), false).SetScale(BOX_START_SCALE);
    kit::Art(closed, Icon::Gift, BOX_SIZE);
    panel.giftImage = closed;

    // The open box has no start scale: it is built at its final size, 460 * 0.75 = 345.
    Object& open = WithCanvas(room.AddChild("OpenGift"), false);
    kit::Art(open, Icon::GiftOpen, BOX_SIZE * 0.75f);
    kit::Sparkles(open, 8);
    panel.openGift = open;
}

void BuildCards(GiftPanel& panel, Object& body, int order)
{
    // The inactive column holds both the cards and the buttons, so giftCardParent switches the
    // whole second stage.
    Object& cards = kit::Column(body, 36).Pin(Anchor::CENTRE, {0, -40}).SetActive(false);
    panel.giftCardParent = cards;
    Object& row = kit::Row(cards, 24);
    for (int card = 1; card <= CARD_COUNT; ++card)
        BuildCard(row, panel, order, card);

    Object& buttons = kit::Column(cards, 18);
    panel.rewardButton = kit::AdButton(buttons, LocalizationKey::levelend_getmore, Icon::Gift, kit::LARGE_BUTTON);
    panel.claimButton =
        kit::Button(buttons, LocalizationKey::spinwheel_claim, Tone::Primary, {.size = kit::LARGE_BUTTON});
    // The buttons are also inactive in their own right. Activating giftCardParent therefore shows
    // the cards alone, and each button has to be switched on separately.
    panel.rewardButton->Owner().SetActive(false);
    panel.claimButton->Owner().SetActive(false);
}
} // namespace

GiftPanel& BuildGiftPanel(Object& parent, int order)
{
    auto [panel, body] = kit::Window<GiftPanel>(parent, kit::Backdrop::Dim, order);
    panel.Owner().SetName("GiftPanel");
    panel.windowType = WindowType::Gift;

    // A wallpaper over the full body that stays unseen while its canvas is off; the panel gets
    // that canvas as its switch.
    Object& mask = WithCanvas(body.AddChild("DuelMask").Stretch(), false);
    kit::Wallpaper(mask);
    panel.bgMaskCanvas = mask.Get<Canvas>();

    auto [ribbon, title] = kit::Ribbon(body, "", Tone::Reward, {680, 124});
    ribbon.Pin(Anchor::TOP, {0, -kit::MARGIN - 40});
    panel.giftCardsTitle = title;

    BuildBox(panel, kit::Box(body, BOX_ROOM).Pin(Anchor::CENTRE, {0, 20}));
    BuildCards(panel, body, order);
    return panel;
}
} // namespace Zelmor::Glinterra
