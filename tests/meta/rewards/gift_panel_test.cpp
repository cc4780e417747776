/*
 * Opens the gift box, both over a won level and over a duel's result, and follows it to the claim.
 * OpenGift brings the box up, Turn flips a card and checks its prize, and WatchAd earns another
 * turn. The box draws from a weighted table that loses each reward once it is turned, so the tests
 * compare the table's total with the cards they saw.
 */
#include "meta/rewards/gift_panel.h"

#include "support/level_test.h"

#include <set>

namespace Zelmor::Glinterra
{
namespace
{
using Reward = GiftCard::GiftCardReward;

class GiftInALevel : public LevelTest
{
protected:
    /// A level won with a meter that its stars fill, so that the box opens over the level's end.
    GiftPanel& OpenGift()
    {
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 12}, {"StarReward", 4995}}});
        GiftPanel& gift = *Data::GameManager->giftPanel;
        // Set before the level is declared won, on top of the stored 4995, which makes 5005.
        Data::CollectedStar = 10;
        Data::GameManager->CheckIfLevelCleared(true);
        EXPECT_TRUE(WaitUntil([&gift] { return gift.IsOpen(); }, 10));
        // Waits out the box's growing and opening, with 0.2 seconds to spare, before a card is
        // pressed.
        playtest::Wait(GiftPanel::SCALE_DURATION + 2 + GiftPanel::OPEN_GIFT_DURATION + 0.2f);
        return gift;
    }

    /// Pending gems and stored boosters, which every card adds to.
    static int Prizes()
    {
        // One sum over all kinds lets Turn measure a prize without knowing beforehand which one
        // the card holds.
        int sum = Data::CurrentCollectedGem();
        for (const char* key : {"CurrentHint", "CurrentShuffle", "CurrentBomb", "CurrentFreeze"})
            sum += Data::LoadInt(key);
        return sum;
    }

    static int AmountOf(Reward reward)
    {
        if (reward == Reward::FIVE_GEM)
            return 5;
        // Relies on the order of the enum: from TWO_HINT on a reward counts two, before it one,
        // with FIVE_GEM handled above. A reward added on the wrong side of TWO_HINT would be
        // expected in the wrong amount.
        return static_cast<int>(reward) >= static_cast<int>(Reward::TWO_HINT) ? 2 : 1;
    }

    static Reward Turn(GiftPanel& gift, int card)
    {
        const int before = Prizes();
        Press("giftCard" + std::to_string(card));
        playtest::Wait(GiftCard::FLIP_DURATION * 2);
        // Cards are named from 1 but found from 0, so giftCard2 is entry 1; this needs FindAll to
        // return them in the order of their names.
        const Reward reward = Scenes::Root().FindAll<GiftCard>()[card - 1]->Reward();
        EXPECT_EQ(Prizes(), before + AmountOf(reward)) << NameOf(reward);
        EXPECT_TRUE(Shows("Congratulations!"));
        EXPECT_EQ(gift.Table().Contains(reward), false);
        return reward;
    }

    static void WatchAd()
    {
        Press("rewardButton");
        playtest::Wait(3.1f);
        Press("adCloseButton");
        playtest::Wait(0.5f);
    }
};

TEST_F(GiftInALevel, OneCardIsFreeEachAdTurnsOneMoreAndTheClaimLeavesNothingToTap)
{
    GiftPanel& gift = OpenGift();
    EXPECT_TRUE(Shows("Choose your reward!"));
    EXPECT_FALSE(CanPress("claimButton"));

    std::set<Reward> rewards{Turn(gift, 2)};
    // The free turn is spent, so the other two cards are locked until an ad has been watched.
    EXPECT_FALSE(CanPress("giftCard1") || CanPress("giftCard3"));

    WatchAd();
    EXPECT_TRUE(Shows("Choose your reward!"));
    EXPECT_TRUE(CanPress("giftCard1") && CanPress("giftCard3"));
    rewards.insert(Turn(gift, 1));
    EXPECT_TRUE(CanPress("rewardButton"));

    WatchAd();
    EXPECT_FALSE(CanPress("rewardButton")) << "the last card that ads can buy";
    rewards.insert(Turn(gift, 3));
    // A set drops duplicates, so a size of 3 proves that the three cards differed.
    EXPECT_EQ(rewards.size(), 3u);
    EXPECT_EQ(gift.RemainingGiftCount(), 0);
    int taken = 0;
    // Kept in a variable so that the table outlives the loop over its entries.
    const GiftPanel::RewardTable full = GiftPanel::FullTable();
    for (const auto& [reward, weight] : full.Entries())
        taken += rewards.contains(reward) ? weight : 0;
    // If the three rewards weighed 35 together, 65 would be left.
    EXPECT_EQ(gift.Table().Total(), 100 - taken);

    Press("claimButton");
    EXPECT_TRUE(WaitUntil([&gift] { return !gift.IsOpen(); }, 5));
    for (const char* control : {"giftCard1", "giftCard2", "giftCard3", "claimButton", "rewardButton"})
        EXPECT_FALSE(CanPress(control)) << control;
    EXPECT_TRUE(CanPress("nextButton") && CanPress("homeButton")) << "the level's end takes taps again";
    // The claim puts the drawn rewards back, so the next box starts from the full weight.
    EXPECT_EQ(gift.Table().Total(), 100);
}

TEST_F(GiftInALevel, InADuelTheBoxCoversTheResultAndTheClaimBringsItBack)
{
    Launch duel;
    duel.preferences.emplace("Duel", 1);
    duel.preferences.emplace("RemainingDuelCount", 3);
    duel.preferences.emplace("DuelFirstTime", 0);
    StartLevel(20, duel);
    playtest::Wait(8);
    Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
    ASSERT_TRUE(Data::UiManager->IsOpen(WindowType::DuelLevelEnd));

    // Opening the box hides the duel's result, and the claim has to open it again, or the player
    // would be left without a window.
    Data::UiManager->OpenWindow(WindowType::Gift);
    EXPECT_FALSE(Data::UiManager->IsOpen(WindowType::DuelLevelEnd));
    Press("giftCard1");
    playtest::Wait(GiftCard::FLIP_DURATION * 2);
    Press("claimButton");
    EXPECT_TRUE(WaitUntil([] { return !Data::UiManager->IsOpen(WindowType::Gift); }, 5));
    EXPECT_TRUE(Data::UiManager->IsOpen(WindowType::DuelLevelEnd));
}
} // namespace
} // namespace Zelmor::Glinterra
