/*
 * Builds the tutorial: a level with room left above and below, and a HUD with the message bubble,
 * the list of steps and the pointing hand. The Zelmor_Tutorial component is added before the HUD,
 * because each builder stores its widgets in that component's fields. The skip button, the list
 * and the hand start inactive, and the component gets handles to them. The level's margins use the
 * same heights as the panels, so a change to one moves the other.
 */
#include "scenes/tutorial/tutorial_scene.h"

#include "game/art/tile_art.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "game/tutorial/tutorial.h"
#include "scenes/game/level.h"
#include "scenes/kit/kit.h"

#include <array>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float TOP_HEIGHT = 330;
constexpr float BOTTOM_HEIGHT = 120;
// More than there are messages: six pairs are explained, and the other four steps have only a
// picture.
constexpr int STEP_COUNT = 10;
constexpr float STEP_SIZE = 58;
constexpr float HAND_SIZE = 110;
/// The steps still to come are faint; the open one is white and the finished ones are ticked.
constexpr Color UPCOMING_STEP = Color::White().WithAlpha(0.35f);

/// The pairs in the order in which the tutorial's board teaches them: neighbours, a straight line, one bend,
/// two bends and the way round the outside.
constexpr std::array<PhraseKey, 6> MESSAGES{LocalizationKey::tutorial_message1, LocalizationKey::tutorial_message2,
                                            LocalizationKey::tutorial_message3, LocalizationKey::tutorial_message4,
                                            LocalizationKey::tutorial_message5, LocalizationKey::tutorial_message6};

void BuildHeader(Object& screen, Zelmor_Tutorial& tutorial)
{
    Object& top = screen.AddChild("TopPanel").Pin(Anchor::TOP).StretchAcross().SetHeight(TOP_HEIGHT);
    Label& title = kit::Text(top, LocalizationKey::title_howtoplay, TextRole::Title, {420, 80});
    title.Owner().Pin(Anchor::TOP, {0, -50});

    ::Button& skip = kit::Button(top, LocalizationKey::word_skip, Tone::Neutral,
                                 {.trailingIcon = Icon::Next, .size = kit::SMALL_BUTTON});
    // Where the messages were: it comes when they have ended.
    skip.Owner().SetName("skipButton").Pin(Anchor::BOTTOM, {0, 60});
    skip.clicked.Subscribe(tutorial, &Zelmor_Tutorial::OnSkip);
    // Inactive at first, since it shares its place with the bubble.
    tutorial.skipBtn = skip.Owner().SetActive(false);

    auto [bubble, body, tail] = kit::Bubble(top, kit::CONTENT_WIDTH - 40, kit::Tail::Down);
    // With its pivot at the bottom the bubble grows upwards when a message takes more lines, and
    // its tail stays in place.
    bubble.Pin(Anchor::BOTTOM, {0, 24}).SetPivot(Anchor::BOTTOM);
    tutorial.infoTxt = kit::Text(body, "", TextRole::Heading);
    tutorial.infoTxt->Owner().SetName("infoTxt");
    tutorial.infoPanel = bubble;
}

void BuildStepList(Object& screen, Zelmor_Tutorial& tutorial)
{
    Object& bottom = screen.AddChild("BottomPanel").Pin(Anchor::BOTTOM).StretchAcross().SetHeight(BOTTOM_HEIGHT);
    Object& list = kit::Row(bottom, 6);
    // The steps still to come are faint.
    kit::PaintPill(kit::Pad(list, {14, 10, 14, 10}), kit::Colors::SMOKED_GLASS);
    tutorial.patterns = list.SetActive(false);

    const std::vector<Picture> pictures = LoadTileSet(Data::ConstStrings::FRUITS);
    for (int i = 0; i < STEP_COUNT; ++i)
    {
        // The reference is used only within this turn of the loop, because adding the next step
        // may move the ones before it.
        TutorialSequenceData& step = tutorial.tutorialSequence.emplace_back();
        // Ids count from 1: the first step is "1" and the last is "10".
        step.idSequnce = std::to_string(i + 1);
        // Steps 1 to 6 get a message; steps 7 to 10 keep the default `info`.
        if (i < static_cast<int>(MESSAGES.size()))
            step.info = MESSAGES[i];

        Object& entry = kit::Box(list, {STEP_SIZE, STEP_SIZE});
        // The tile set needs at least ten pictures: `at` throws if there are fewer.
        step.hightLightSprite = kit::Art(entry, pictures.at(i), STEP_SIZE);
        step.hightLightSprite->SetTint(UPCOMING_STEP);
        Object& tick = kit::Art(entry, Icon::Tick, STEP_SIZE * 0.6f).Owner();
        tick.Pin(Anchor::BOTTOM_RIGHT, {6, -6});
        step.check = tick.SetActive(false);
    }
}

void BuildHand(Object& screen, Zelmor_Tutorial& tutorial)
{
    Object& hand = screen.AddChild("Hand").SetActive(false);
    // The pivot is the finger's tip, so the hand object's position is the point shown. The bobbing
    // runs on this child, and the parent can be moved without disturbing it.
    Object& picture = kit::Art(hand, Icon::Hand, HAND_SIZE).Owner().SetPivot(kit::HAND_TIP);
    kit::Bob(picture, 18, 1.2f);
    tutorial.handAnim = hand;
}
} // namespace

void BuildTutorialScene(Object& root)
{
    BuildLevel(root, {.top = TOP_HEIGHT, .bottom = kit::BANNER_HEIGHT + BOTTOM_HEIGHT});
    auto& tutorial = root.AddChild("Tutorial").Add<Zelmor_Tutorial>();

    Object& screen = kit::Screen(root, "Hud");
    BuildHeader(screen, tutorial);
    BuildStepList(screen, tutorial);
    BuildHand(screen, tutorial);
}
} // namespace Zelmor::Glinterra
