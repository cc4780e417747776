#include "scenes/game/booster_bar.h"

#include "engine/motion/animator.h"
#include "engine/motion/curve_tween.h"
#include "engine/ui/canvas.h"
#include "game/board/star.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "localisation/localization_manager.h"
#include "scenes/game/board_pieces.h"
#include "scenes/kit/kit.h"

#include <fmt/core.h>

#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
using Type = Zelmor_BoosterItem::Type;

constexpr float BUTTON_SIZE = 100;
constexpr Vec2 SLOT{132, 112};
constexpr float SLOT_GAP = 26;
constexpr float ADD_BUTTON_SIZE = 46;
constexpr float BUBBLE_WIDTH = 340;
constexpr float BUBBLE_LIFT = 24;
constexpr float TAIL_OVERLAP = -27;
constexpr float FLYING_BOMB_SIZE = 70;
constexpr int BOMB_STARS = 6;
constexpr float STAR_SIZE = 40;
constexpr float STAR_SCATTER = 60;
constexpr float SLIDE_DISTANCE = 700;
constexpr float PICTURE_SIZE = 150;
/// The card's whole width, for the longest words.
constexpr float AD_WIDTH = 540;

struct Booster
{
    /// Its buttons are called after it: "hintButton", "hintAddButton".
    std::string_view name;
    Type type;
    Icon icon;
    /// The boosters open one at a time, away from the levels that bring a special tile or the rating question.
    int startLevel;
    /// Within reach of the gems that a few levels bring.
    int price;
    PhraseKey about;
    PhraseKey title;
};

// In the order of the bar.
constexpr std::array BOOSTERS{
    Booster{"shuffle", Type::SHUFFLE, Icon::Shuffle, 6, 3, LocalizationKey::info_shuffle, LocalizationKey::shuffle},
    Booster{"hint", Type::HINT, Icon::Hint, 3, 2, LocalizationKey::info_hint, LocalizationKey::hint},
    Booster{"bomb", Type::BOMB, Icon::Bomb, 8, 5, LocalizationKey::info_bomb, LocalizationKey::bomb},
    Booster{"freeze", Type::FREEZE, Icon::Freeze, 11, 4, LocalizationKey::info_timefreeze,
            LocalizationKey::time_freeze},
};

struct BuyDialog
{
    Label& infoTxt;
    Label& priceTxt;
    Button& buyBtn;
    Button& rewardAdBtn;
    Button& closeBtn;
    /// Holds a picture of each booster, of which the dialog shows the one on offer.
    Object& pictures;
    /// The message after a purchase is titled with the booster's name.
    Label& messageTitle;
};

/// A bubble over the slot that lies `offset` from the middle of the bar, moved halfway towards that middle so that it
/// stays on the screen, with its tail on the slot.
kit::LabelledParts BubbleOver(Object& slot, float offset, const kit::Words& words)
{
    const float shift = offset / 2;
    kit::BubbleParts bubble = kit::Bubble(slot, BUBBLE_WIDTH);
    bubble.bubble.SetFloating(true).SetAnchors(Anchor::TOP, Anchor::TOP).SetPivot({0.5f, 0});
    bubble.bubble.SetPosition({-shift, BUBBLE_LIFT});
    // Where the kit puts a tail, moved over to the slot.
    bubble.tail.Pin(Anchor::BOTTOM, {shift, TAIL_OVERLAP});
    return {bubble.bubble, kit::Text(bubble.body, words, TextRole::Body)};
}

Zelmor_BoosterItem& BuildButton(Object& bar, const Booster& booster, float offset, const BuyDialog& dialog)
{
    Object& slot = kit::Box(bar, SLOT);
    auto& item = slot.Add<Zelmor_BoosterItem>();
    item.canvas = slot.Add<Canvas>();
    item.boosterType = booster.type;
    item.levelStartAvailable = booster.startLevel;
    item.price = booster.price;

    Button& button = kit::IconButton(slot, booster.icon, Tone::Booster, BUTTON_SIZE);
    button.Owner().SetName(fmt::format("{}Button", booster.name));
    item.boosterBtn = button;
    auto [badge, count] = kit::Badge(kit::Face(button), "x0");
    item.counter = badge;
    item.counterTxt = count;

    Button& add = kit::RoundButton(slot, Icon::Plus, Tone::Primary, ADD_BUTTON_SIZE);
    add.Owner().SetName(fmt::format("{}AddButton", booster.name)).SetFloating(true).Pin(Anchor::TOP_RIGHT, {-4, 4});
    item.addBtn = add;

    item.info = kit::Bob(BubbleOver(slot, offset, booster.about).object, 8);
    auto [warning, warningText] = BubbleOver(slot, offset, "");
    // In front of the other buttons of the bar.
    warning.Add<Canvas>(kit::Order::HUD + 5);
    item.warning = warning;
    item.warningTxt = warningText;

    item.infoTxt = dialog.infoTxt;
    item.priceTxt = dialog.priceTxt;
    item.buyBtn = dialog.buyBtn;
    item.rewardAdBtn = dialog.rewardAdBtn;
    item.closeBtn = dialog.closeBtn;
    return item;
}

/// The dialogs speak of this booster until another is offered.
void Present(const BuyDialog& dialog, const Booster& offered)
{
    for (std::size_t k = 0; k < BOOSTERS.size(); ++k)
        dialog.pictures.Children()[k]->SetActive(&BOOSTERS[k] == &offered);
    dialog.messageTitle.SetText(LocalizationManager::GetTranslation(offered.title));
}

void Bind(Zelmor_Booster& booster, Zelmor_BoosterItem& item, void (Zelmor_Booster::*use)(Zelmor_BoosterItem&),
          const BuyDialog& dialog, const Booster& offered)
{
    const auto offer = [&booster, &item, dialog, &offered] {
        Present(dialog, offered);
        item.SetSelected(true);
        booster.OnShowAddBoosterPanel(&item);
    };
    item.boosterBtn->clicked.Subscribe(booster, [&booster, &item, use, offer] {
        if (item.IsUsable())
            (booster.*use)(item);
        else
            offer();
    });
    item.addBtn->clicked.Subscribe(booster, offer);
    // Lit as they are, they turn taps away while the booster could not be used or offered: once the level is over,
    // say, or while the board is busy.
    item.boosterBtn->AnswerOnlyWhen([booster = Handle(booster), item = Handle(item)] {
        return booster && item && (item->IsUsable() ? booster->TakesUse(*item) : Zelmor_Booster::TakesOffer());
    });
    item.addBtn->AnswerOnlyWhen(&Zelmor_Booster::TakesOffer);
}

Label& BuildMessage(Object& overlay, Zelmor_Booster& booster)
{
    auto [panel, body] = kit::Dialog(overlay, "BoosterMessage", "", {.ribbon = Tone::Booster});
    booster.addBoosterMessage = panel;
    booster.messageTxt = kit::Text(body, "", TextRole::Heading);
    Button& ok = kit::Button(body, LocalizationKey::word_ok, Tone::Primary);
    ok.Owner().SetName("messageOkBtn");
    ok.clicked.Subscribe(booster, &Zelmor_Booster::OnCloseAddBoosterPanel);
    return kit::TitleOf(body);
}

BuyDialog BuildBuyDialog(Object& overlay, Zelmor_Booster& booster)
{
    auto [panel, body] =
        kit::Dialog(overlay, "AddBooster", "", {.ribbon = Tone::Booster, .entrance = kit::Entrance::None});
    booster.addBooster = panel;
    Object& card = *panel.FindChild("board");
    auto& slide = card.Add<PositionTween>();
    slide.to = {0, card.Position().y};
    slide.from = slide.to - Vec3{0, SLIDE_DISTANCE};
    slide.curve = Ease::OutBack;

    Label& title = kit::TitleOf(body);
    Object& pictures = kit::Box(body, {PICTURE_SIZE, PICTURE_SIZE}).SetName("BoosterPicture");
    for (const Booster& offered : BOOSTERS)
        kit::Medallion(pictures, offered.icon, Tone::Booster, PICTURE_SIZE).SetActive(false);
    auto [pill, gem, wallet] = kit::Counter(body, Icon::Gem, 190, Tone::Cream);
    booster.currentStarTxt = wallet;

    // One over the other: the ad's words take the whole width in every language.
    Button& buy = kit::Button(body, "", Tone::Primary, {.trailingIcon = Icon::Gem});
    buy.Owner().SetName("buyBtn");
    // The ad pays gems, not the booster.
    Button& video = kit::AdButton(body, LocalizationKey::info_earnthree, {}, {AD_WIDTH, kit::MEDIUM_BUTTON.y});
    video.Owner().SetName("rewardAdBtn");
    Button& close = kit::CloseButton(body);
    close.Owner().SetName("closeBtn");
    close.clicked.Subscribe(booster, &Zelmor_Booster::OnCloseAddBoosterPanel);
    return {title, kit::Caption(buy), buy, video, close, pictures, BuildMessage(overlay, booster)};
}

Object& BuildBombBurst(Object& parent)
{
    Object& burst = parent.AddChild("BombStars");
    for (int k = 0; k < BOMB_STARS; ++k)
    {
        Zelmor_Star& star = BuildFlyer(burst, kit::PictureOf(Icon::Star), STAR_SIZE);
        const float angle = 6.2832f * static_cast<float>(k) / BOMB_STARS;
        star.Owner().SetPosition(Vec2{std::cos(angle), std::sin(angle)} * STAR_SCATTER);
    }
    return burst;
}

Object& BuildBlast(Object& parent)
{
    Object& blast = kit::Art(parent, Picture("board/blast"), 190).Owner().SetName("Blast");
    blast.Add<Animator>().SetIdle({.tracks = {{Channel::Scale, {{0, 0.2f}, {0.25f, 1, Ease::OutBack}}},
                                              {Channel::Opacity, {{0.25f, 1}, {0.6f, 0}}}}});
    return blast;
}
} // namespace

Zelmor_Booster& BuildBoosterBar(Object& root, Object& bottomPanel, const LevelParts& level)
{
    auto& booster = root.AddChild("Boosters").Add<Zelmor_Booster>();
    booster.bombTemplate = [](Object& parent) -> Zelmor_Star& {
        return BuildFlyer(parent, kit::PictureOf(Icon::Bomb), FLYING_BOMB_SIZE);
    };
    booster.bombExplosion = BuildBlast;
    booster.bombStarsTemplate = BuildBombBurst;

    Object& overlay = kit::Layer(root, "AddBoosterPanel", kit::Order::POPUP).Stretch();
    overlay.SetActive(false);
    booster.addBoosterPanel = overlay;
    level.ui.addBoosterPanel = overlay;
    const BuyDialog dialog = BuildBuyDialog(overlay, booster);
    level.ui.addBoosterGemTxt = booster.currentStarTxt;

    // Under the popups: a question that the level asks first stays in front of the introduction.
    Object& dimmer = kit::Layer(root, "BoosterIntroduction", kit::Order::POPUP - 10).Stretch();
    kit::Dimmer(dimmer);
    dimmer.SetActive(false);
    booster.firstTimeDimmer = dimmer;

    Object& bar = kit::Row(bottomPanel, SLOT_GAP);
    bar.Pin(Anchor::CENTRE);
    for (std::size_t k = 0; k < BOOSTERS.size(); ++k)
    {
        const float offset = (static_cast<float>(k) - 1.5f) * (SLOT.x + SLOT_GAP);
        Zelmor_BoosterItem& item = BuildButton(bar, BOOSTERS[k], offset, dialog);
        switch (BOOSTERS[k].type)
        {
        case Type::SHUFFLE:
            booster.shuffle = item;
            Bind(booster, item, &Zelmor_Booster::OnShuffle, dialog, BOOSTERS[k]);
            break;
        case Type::HINT:
            booster.hint = item;
            Bind(booster, item, &Zelmor_Booster::ShowHint, dialog, BOOSTERS[k]);
            level.controller.hintButton = *item.boosterBtn;
            level.controller.hintStartLevel = item.levelStartAvailable;
            break;
        case Type::BOMB:
            booster.bomb = item;
            Bind(booster, item, &Zelmor_Booster::OnBombTiles, dialog, BOOSTERS[k]);
            break;
        case Type::FREEZE:
            booster.timeFreeze = item;
            Bind(booster, item, &Zelmor_Booster::OnFreezeTime, dialog, BOOSTERS[k]);
            break;
        }
    }
    return booster;
}
} // namespace Zelmor::Glinterra
