/*
 * Spins the menu's prize wheel and checks that the prize paid is the one the wheel shows.
 * OpenWheel starts the menu with a fixed seed and SpinOnce plays one ad and one spin; after that
 * the slice under the pointer is worked out from positions in the scene and compared with gems,
 * tickets, pictures and texts. Other tests call GivePrize directly, to reach each kind of prize
 * and damaged counts without depending on the draw.
 */
#include "meta/rewards/spin_wheel.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/main.h"
#include "meta/rewards/unlock_item_window.h"
#include "support/app_test.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Zelmor::Glinterra
{
namespace
{
using Prize = SpinWheelPrize;

/// The menu at a level with duels, and its wheel open.
class MenuWheel : public AppTest
{
protected:
    SpinWheel& OpenWheel(std::uint64_t seed)
    {
        // The seed fixes the draws, so a failing run can be repeated.
        Start({.scene = "Main",
               .preferences = {{"CurrentLevel;", 20},
                               {"RemainingDuelCount", 2},
                               {"NickName", "Ana"},
                               {"SelectedAvatar", 3},
                               {"duel_tutorial", 1}},
               .seed = seed});
        playtest::Wait(2);
        SpinWheel& wheel = *Zelmor_Main::Instance()->spinWheel;
        Press("spinButton");
        EXPECT_TRUE(WaitUntil([&wheel] { return wheel.IsOpen(); }, 2));
        // Drops the ad calls made so far, so that later counts cover the spins alone.
        TakeCalls("ads");
        return wheel;
    }

    static void WatchAd()
    {
        // Closed earlier, it pays nothing.
        playtest::Wait(3.1f);
        Press("adCloseButton");
    }

    /// Watches the ad to its end and waits for the prize.
    static void SpinOnce(SpinWheel& wheel)
    {
        const int spins = wheel.CurrentPrizeCount();
        Press("spinButton");
        WatchAd();
        // Waits for both the count and the standstill, since the slice under the pointer can be
        // read only once the wheel has stopped.
        ASSERT_TRUE(WaitUntil([&] { return wheel.CurrentPrizeCount() == spins + 1 && !wheel.IsSpinning(); }, 5));
    }

    /// The prize whose picture on the wheel points up at the pointer.
    static int PrizeUnderPointer(const SpinWheel& wheel)
    {
        int best = 0;
        // Lower than any possible value, as y divided by the length lies between -1 and 1, so the
        // first slice always replaces it.
        float bestUp = -2;
        for (int prize = 1; prize <= wheel.prizeCount; ++prize)
        {
            const Object& slice = *wheel.wheel->FindChild(fmt::format("Slice{}", prize));
            // Taken from the wheel's centre to the slice's first child, in global positions, so
            // the wheel's current rotation is included.
            const Vec2 direction = slice.Children().front()->GlobalPosition() - wheel.wheel->GlobalPosition();
            // Dividing by the length leaves the direction alone: an offset of (3, 4) gives 0.8,
            // while (0, 5) gives 1 and wins.
            const float up = direction.y / std::hypot(direction.x, direction.y);
            if (up > bestUp)
                std::tie(best, bestUp) = std::pair(prize, up);
        }
        return best;
    }

    static int GemsOf(Prize prize)
    {
        switch (prize)
        {
        case Prize::FIVE_GEMS: return 5;
        case Prize::TEN_GEMS: return 10;
        case Prize::FIFTEENGEMS: return 15;
        // Zero for the other prizes makes the wallet check work for them too: they must leave the
        // gems as they were.
        default: return 0;
        }
    }
};

TEST_F(MenuWheel, EachSpinPaysTheSliceUnderThePointerAndTheFifthClosesTheWheel)
{
    // Several seeds bring different runs of prizes through the same checks.
    for (const std::uint64_t seed : {1, 2, 3})
    {
        SCOPED_TRACE(seed);
        SpinWheel& wheel = OpenWheel(seed);
        for (int spin = 1; spin <= SpinWheel::SPINS_PER_VISIT; ++spin)
        {
            const int wallet = Data::CollectedGem();
            const int tickets = Data::LoadInt("RemainingDuelCount");
            SpinOnce(wheel);
            const int prize = PrizeUnderPointer(wheel);
            const auto kind = static_cast<Prize>(prize);
            // The third spin pays double and the fifth triple, so five gems on the fifth spin add
            // 15 and show as x15.
            const int times = spin == 3 ? 2 : spin == 5 ? 3 : 1;
            SCOPED_TRACE(NameOf(kind));

            // Pictures are looked up by the prize's own number, which starts at 1, while the slots
            // are counted from 0 by spin.
            EXPECT_EQ(wheel.prizeImages[spin - 1]->GetPicture(), wheel.prizeSprites[prize]);
            EXPECT_EQ(Data::CollectedGem(), wallet + GemsOf(kind) * times);
            EXPECT_EQ(Zelmor_Main::Instance()->gemPanelText->Text(), std::to_string(Data::CollectedGem()));
            EXPECT_EQ(Data::LoadInt("RemainingDuelCount"), tickets + (kind == Prize::TICKET ? times : 0));
            const Label& amount = *wheel.textNumberOfPrizes[spin - 1];
            if (kind == Prize::UNLOCK_AVATAR || kind == Prize::UNLOCK_BACKGROUND)
            {
                EXPECT_FALSE(amount.Owner().IsActive());
                // An unlock prize may open its own window over the wheel, which has to be closed
                // before the next spin can be pressed.
                if (wheel.UnlockWindow->IsOpen())
                    Press("skipButton");
            }
            else
            {
                const int each = GemsOf(kind) > 0 ? GemsOf(kind) : 1;
                EXPECT_EQ(amount.Text(), fmt::format("x{}", each * times));
            }
        }
        EXPECT_FALSE(wheel.spinWheelButton->IsInteractable());
        // A reward that arrives after the fifth spin must start no sixth; the ad count below also
        // stays at five.
        wheel.SpinRewarded();
        EXPECT_TRUE(WaitUntil([&wheel] { return !wheel.IsOpen(); }, 10));
        EXPECT_TRUE(TakeCalls("ads").size() == SpinWheel::SPINS_PER_VISIT);
        EXPECT_EQ(wheel.CurrentPrizeCount(), 0);
        EXPECT_TRUE(wheel.spinWheelButton->IsInteractable());
    }
}

TEST_F(MenuWheel, LeavingTakesNoMoreSpinsAndTheNextVisitStartsAfresh)
{
    SpinWheel& wheel = OpenWheel(4);
    playtest::PressBack();
    // The back key works only once the no-thanks button is on show, so this early press must leave
    // the wheel open.
    EXPECT_TRUE(wheel.IsOpen()) << "no way out before the no-thanks button shows";

    SpinOnce(wheel);
    SpinOnce(wheel);
    Press("noThanksButton");
    ASSERT_TRUE(wheel.IsDisappearing());
    // Both still show while the prizes fade out, and turn taps away.
    for (const std::string_view button : {"spinButton", "noThanksButton"})
    {
        // The buttons are looked for among the listed widgets first, since CanPress alone would
        // also be false for a button that is gone.
        const auto widgets = playtest::ListWidgets();
        EXPECT_TRUE(std::ranges::any_of(widgets, [button](const auto& widget) { return widget.name == button; }));
        EXPECT_FALSE(CanPress(button)) << button;
    }
    // An ad that ends while the wheel fades out pays no spin.
    wheel.Spin();
    EXPECT_EQ(wheel.CurrentPrizeCount(), 2);
    wheel.SpinRewarded();
    EXPECT_TRUE(WaitUntil([&wheel] { return !wheel.IsOpen(); }, 10));
    // Two ads for the two real spins: the call to Spin during the fade asked for none.
    EXPECT_EQ(TakeCalls("ads").size(), 2u);

    Press("spinButton");
    ASSERT_TRUE(WaitUntil([&wheel] { return wheel.IsOpen(); }, 2));
    // From here on nothing of the last visit may remain: not the angle, the text, the drawn prizes
    // or the progress dots.
    EXPECT_EQ(wheel.wheel->Rotation(), 0);
    EXPECT_TRUE(Shows("Spin the wheel and win rewards!"));
    EXPECT_EQ(wheel.VisitTable().Total(), 85);
    for (int slot = 0; slot < SpinWheel::SPINS_PER_VISIT; ++slot)
    {
        EXPECT_FALSE(wheel.prizeImages[slot]->Owner().IsActiveInTree());
        EXPECT_FALSE(wheel.progressDots[slot]->IsActive());
    }
    // After this delay the no-thanks button is there, and the same back key that was refused at
    // first now closes the wheel.
    playtest::Wait(SpinWheel::NO_THANKS_DELAY);
    playtest::PressBack();
    RunFrames(2);
    EXPECT_FALSE(wheel.IsOpen());
}
TEST_F(MenuWheel, EachPrizeGivesItsOwnThing)
{
    SpinWheel& wheel = OpenWheel(1);
    // The gain is the change in the stored count, and shown is what GivePrize returns. They differ
    // for REDUCE_COOLDOWN, which returns 1 but adds no ticket, and for UNKNOWN, which returns -1
    // and gives nothing.
    struct Case
    {
        Prize prize;
        const char* key;
        int gained;
        int shown;
    };
    const Case cases[] = {{Prize::HINT, "CurrentHint", 1, 1},
                          {Prize::SHUFFLE, "CurrentShuffle", 1, 1},
                          {Prize::BOMB, "CurrentBomb", 1, 1},
                          {Prize::FREEZE, "CurrentFreeze", 1, 1},
                          {Prize::FIVE_GEMS, "CollectedGem", 5, 5},
                          {Prize::TEN_GEMS, "CollectedGem", 10, 10},
                          {Prize::FIFTEENGEMS, "CollectedGem", 15, 15},
                          {Prize::TICKET, "RemainingDuelCount", 1, 1},
                          {Prize::REDUCE_COOLDOWN, "RemainingDuelCount", 0, 1},
                          {Prize::UNKNOWN, "CollectedGem", 0, -1}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(NameOf(test.prize));
        // Read afresh for each case, because the three gem prizes add to the same count.
        const int before = Data::LoadInt(test.key);
        EXPECT_EQ(wheel.GivePrize(static_cast<int>(test.prize)), test.shown);
        EXPECT_EQ(Data::LoadInt(test.key), before + test.gained);
    }
    EXPECT_EQ(Data::LoadInt("RemainingDuelCount"), 3) << "a ticket comes on top of the two there were";

    // With the tickets full there is no clock to shorten, yet the prize still returns 1 and must
    // not start one.
    DuelTickets::Refill();
    EXPECT_EQ(wheel.GivePrize(static_cast<int>(Prize::REDUCE_COOLDOWN)), 1);
    EXPECT_EQ(DuelTickets::ClockStart(), std::nullopt) << "no clock runs with every ticket there";

    // With a ticket missing, the clock that brings it back runs 15 minutes ahead.
    DuelTickets::Spend();
    const auto start = DuelTickets::ClockStart();
    ASSERT_TRUE(start.has_value());
    wheel.GivePrize(static_cast<int>(Prize::REDUCE_COOLDOWN));
    // The start moves 900 seconds into the past, so the missing ticket comes back that much
    // sooner.
    EXPECT_EQ(DuelTickets::ClockStart(), *start - 15 * 60);
}

TEST_F(MenuWheel, APrizeKeepsADamagedCountInRange)
{
    constexpr int TOP = std::numeric_limits<int>::max();
    SpinWheel& wheel = OpenWheel(1);
    // One more on top of the largest int would overflow, so the count has to stay where it is.
    Data::Save("CurrentHint", TOP);
    // Counting from zero gives 0 + 1 = 1, where plain addition would give -4.
    Data::Save("CurrentShuffle", -5);
    // Only 2 of the 5 gems fit below the limit, so the sum stops at TOP instead of wrapping round.
    Data::Save("CollectedGem", TOP - 2);
    wheel.GivePrize(static_cast<int>(Prize::HINT));
    wheel.GivePrize(static_cast<int>(Prize::SHUFFLE));
    wheel.GivePrize(static_cast<int>(Prize::FIVE_GEMS));
    EXPECT_EQ(Data::LoadInt("CurrentHint"), TOP);
    EXPECT_EQ(Data::LoadInt("CurrentShuffle"), 1) << "a count below zero counts as none";
    EXPECT_EQ(Data::CollectedGem(), TOP);
}
} // namespace
} // namespace Zelmor::Glinterra
