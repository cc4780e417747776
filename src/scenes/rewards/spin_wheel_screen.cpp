/*
 * Builds the spin wheel window: a ribbon, the wheel with its glow and stars, five prize slots with
 * progress dots, and the buttons. BuildSpinWheel first fills the table of prize pictures, then
 * calls the helpers, which add their objects and store handles in the SpinWheel component. The
 * prize number ties the parts together: it picks the picture, the amount and the angle of a slice.
 * Prizes that fly to the slots are made here as well, but hidden.
 */
#include "game/art/tile_art.h"
#include "meta/rewards/spin_wheel.h"
#include "meta/rewards/unlock_item_window.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_windows.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
namespace
{
using enum SpinWheelPrize;

constexpr float WHEEL_SIZE = 510;
constexpr Vec2 WHEEL_ROOM{640, 550};
constexpr float GLOW_SIZE = 700;
/// From the wheel's middle, in its own units.
constexpr float PRIZE_RADIUS = 162;
constexpr float AMOUNT_RADIUS = 106;
constexpr float PRIZE_ICON = 80;
constexpr float SLOT_SIZE = 100;
constexpr float DOT_SIZE = 26;
constexpr float STAR_SIZE = 46;
constexpr Vec2 NO_THANKS_ROOM{360, 72};
constexpr Vec2 SPIN_BUTTON{420, 124};

/// The picture of each prize, by its number.
std::array<Picture, SPIN_WHEEL_PRIZE_COUNT + 1> PrizePictures()
{
    // The prize number is the index. Slices count from 1, so the array needs one place more than
    // there are prizes.
    std::array<Picture, SPIN_WHEEL_PRIZE_COUNT + 1> pictures;
    // A prize without a call below keeps a default Picture, so a new enum value needs its own
    // entry. The three gem prizes share one picture and are told apart by AmountOnSlice; the
    // avatar prize shows the fifth avatar, index 4.
    const auto set = [&pictures](SpinWheelPrize prize, Picture picture) {
        pictures[static_cast<int>(prize)] = picture;
    };
    set(HINT, kit::PictureOf(Icon::Hint));
    set(UNLOCK_AVATAR, LoadAvatars().at(4));
    set(TEN_GEMS, kit::PictureOf(Icon::Gem));
    set(FREEZE, kit::PictureOf(Icon::Freeze));
    set(REDUCE_COOLDOWN, kit::PictureOf(Icon::Clock));
    set(BOMB, kit::PictureOf(Icon::Bomb));
    set(FIFTEENGEMS, kit::PictureOf(Icon::Gem));
    set(UNLOCK_BACKGROUND, Picture("backgrounds/bg3"));
    set(SHUFFLE, kit::PictureOf(Icon::Shuffle));
    set(TICKET, kit::PictureOf(Icon::Ticket));
    set(FIVE_GEMS, kit::PictureOf(Icon::Gem));
    set(UNKNOWN, kit::PictureOf(Icon::StarEmpty));
    return pictures;
}

// Only gem prizes have a number on their slice. The others return an empty view, for which
// BuildWheel adds no text.
std::string_view AmountOnSlice(SpinWheelPrize prize)
{
    switch (prize)
    {
    case FIVE_GEMS: return "5";
    case TEN_GEMS: return "10";
    case FIFTEENGEMS: return "15";
    default: return {};
    }
}

/// Each prize sits in the slice that the turn's angle brings under the pointer for it.
void BuildWheel(SpinWheel& spinWheel, Object& room)
{
    Object& wheel = kit::Box(room, {WHEEL_SIZE, WHEEL_SIZE}).SetName("Wheel").SetRasterScale(1);
    wheel.Add<Image>(Picture("rewards/wheel"));
    spinWheel.wheel = wheel;
    for (int prize = 1; prize <= spinWheel.prizeCount; ++prize)
    {
        const auto kind = static_cast<SpinWheelPrize>(prize);
        Object& slice = wheel.AddChild(fmt::format("Slice{}", prize));
        // The slice is turned about the wheel's middle, so a child's y is its distance along that
        // slice's centre line. The 80 unit icon at 162 reaches from 122 to 202, inside the wheel's
        // radius of 255, and the amount at 106 sits nearer the middle.
        slice.SetRotation(SpinWheel::SliceCentre(prize, spinWheel.prizeCount));
        kit::Art(slice, spinWheel.prizeSprites[prize], PRIZE_ICON).Owner().SetPosition({0, PRIZE_RADIUS});
        if (const std::string_view amount = AmountOnSlice(kind); !amount.empty())
            kit::Text(slice, std::string(amount), TextRole::Outlined, {90, 48}).Owner().SetPosition({0, AMOUNT_RADIUS});
    }
    // The pointer belongs to the room and not to the wheel, so it stays put while the wheel turns.
    kit::Art(room, Picture("rewards/pointer"), Vec2{60, 80}).Owner().Pin(Anchor::TOP, {0, 0});
}

void BuildDecorations(SpinWheel& spinWheel, Object& room)
{
    spinWheel.glowTransform = kit::Glow(room, GLOW_SIZE).Owner();
    // Offsets from the middle of the room, four near the corners and two at the sides. They are
    // slightly uneven, so the stars don't form a strict rectangle.
    const Vec2 corners[] = {{-290, 235}, {285, 195}, {-270, -215}, {290, -245}, {-300, 20}, {300, -20}};
    for (const Vec2 corner : corners)
    {
        Object& star = kit::Art(room, Icon::Star, STAR_SIZE).Owner().SetFloating(true).SetPosition(corner);
        spinWheel.starTransforms.emplace_back(star);
    }
}

/// The five slots, and the prizes that fly into them from the wheel's middle.
void BuildPrizeSlots(SpinWheel& spinWheel, Object& column, Object& wheelRoom, int order)
{
    Object& slots = kit::Row(column, 14);
    // The gap puts each dot under its slot: 14 + 100 - 26 = 88, and 88 plus the dot's 26 gives
    // 114, the same step as a slot of 100 and its gap of 14.
    Object& dots = kit::Row(column, 14 + SLOT_SIZE - DOT_SIZE);
    // Over the slots that they land in.
    Object& flights = wheelRoom.AddChild("Flights");
    flights.Add<Canvas>(order + 1);
    for (int slot = 0; slot < SpinWheel::SPINS_PER_VISIT; ++slot)
    {
        Object& place = kit::Box(slots, {SLOT_SIZE, SLOT_SIZE});
        kit::PaintWell(place);
        // Slots count from 0 and spins from 1. The bonus constants are compared with the spin, so
        // the badge lands on the slot that this spin fills.
        const int spin = slot + 1;
        if (spin == SpinWheel::DOUBLE_PRIZE_INDEX || spin == SpinWheel::TRIPLE_PRIZE_INDEX)
        {
            const char* bonus = spin == SpinWheel::DOUBLE_PRIZE_INDEX ? "x2" : "x3";
            kit::Badge(place, bonus, Tone::Danger);
        }
        spinWheel.prizeEmptySlots[slot] = place;

        Object& dot = kit::Box(dots, {DOT_SIZE, DOT_SIZE});
        kit::PaintDisc(dot, Tone::Locked);
        // progressDots holds this lit disc and not the dot around it. Switching it off again
        // leaves the grey disc visible.
        Object& lit = kit::PaintDisc(dot.AddChild("Lit").Stretch(), Tone::Reward).Owner().SetActive(false);
        spinWheel.progressDots[slot] = lit;

        Object& flyer = kit::Box(flights, {SLOT_SIZE, SLOT_SIZE}).SetName(fmt::format("Prize{}", spin));
        kit::PaintDisc(flyer, Tone::Reward);
        // One object serves as both the background and the canvas group, so fading or moving it
        // takes the picture and the amount along.
        spinWheel.prizeBackgroundImages[slot] = flyer;
        spinWheel.prizeCanvasGroups[slot] = flyer;
        Image& picture = kit::Art(flyer, {}, SLOT_SIZE * 0.66f);
        spinWheel.prizeImages[slot] = picture;
        Label& amount = kit::Text(flyer, "", TextRole::Outlined, {SLOT_SIZE, 44});
        amount.Owner().Pin(Anchor::BOTTOM, {0, -16});
        spinWheel.textNumberOfPrizes[slot] = amount;
        // The three are hidden one by one, so activating the flyer shows its disc alone; the
        // picture and the amount need switching on too.
        for (Object* hidden : {&flyer, &picture.Owner(), &amount.Owner()})
            hidden->SetActive(false);
    }
}
} // namespace

SpinWheel& BuildSpinWheel(Object& parent, UnlockItemWindow& unlockWindow, int order)
{
    auto [spinWheel, body] = kit::Window<SpinWheel>(parent, kit::Backdrop::Dim, order);
    spinWheel.Owner().SetName("SpinWheel");
    spinWheel.windowType = WindowType::SpinWheel;
    spinWheel.UnlockWindow = unlockWindow;
    // Has to come before BuildWheel, which reads these pictures for its slices.
    spinWheel.prizeSprites = PrizePictures();

    auto [ribbon, info] = kit::Ribbon(body, LocalizationKey::spinwheel_info, Tone::Booster, {680, 124});
    ribbon.Pin(Anchor::TOP, {0, -kit::MARGIN});
    spinWheel.spinWheelText = info;

    // Under the ribbon on the shortest screens, and in the middle of taller ones.
    Object& column = kit::Column(body, 14).Pin(Anchor::CENTRE, {0, -14});
    Object& wheelRoom = kit::Box(column, WHEEL_ROOM);
    BuildDecorations(spinWheel, wheelRoom);
    BuildWheel(spinWheel, wheelRoom);
    BuildPrizeSlots(spinWheel, column, wheelRoom, order);

    Button& spin = kit::AdButton(column, LocalizationKey::menu_spin, {}, SPIN_BUTTON);
    // Both fields get the same button, so a change made through one shows in the other.
    spinWheel.spinButton = spin;
    spinWheel.spinWheelButton = spin;
    spinWheel.rewardedButtonIcon = kit::IconOf(spin).Owner();

    // The fixed room stays in the column while the button inside is inactive. Without it the
    // column would shift when the button appears.
    Object& noThanksRoom = kit::Box(column, NO_THANKS_ROOM);
    Button& noThanks = kit::TextButton(noThanksRoom, LocalizationKey::spinwheel_nothanks, TextRole::Outlined);
    noThanks.Owner().SetActive(false);
    spinWheel.noThanksButton = noThanks;
    return spinWheel;
}
} // namespace Zelmor::Glinterra
