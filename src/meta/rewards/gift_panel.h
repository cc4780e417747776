// The gift box that a full star meter opens: one card free, one more for each rewarded ad, three at most.
#pragma once

#include "core/windows/default_window.h"
#include "meta/rewards/gift_card.h"
#include "meta/rewards/weighted_table.h"

class Button;
class Canvas;
class Label;

namespace Zelmor::Glinterra
{
/// Each card's reward is drawn when it is tapped, given at once and not drawn again in the visit.
class GiftPanel final : public DefaultWindow
{
public:
    using GiftCardReward = GiftCard::GiftCardReward;
    using RewardTable = WeightedTable<GiftCardReward>;

    static constexpr float SCALE_DURATION = 1.0f;
    static constexpr float SHAKE_DURATION = 2.5f;
    static constexpr float OPEN_GIFT_DURATION = 1.0f;
    static constexpr float DISAPPEAR_DELAY = 0.5f;
    static constexpr int GIFTS_PER_VISIT = 3;

    /// The full table, in the order of the draw.
    static RewardTable FullTable();

    void OpenWindow() override;
    GiftCardReward GetReward();
    void GiftItem(GiftCardReward reward);
    /// Unlocks or locks the cards still face down.
    void SetCardsInteractable(bool state);
    void ChangeTitle(bool canSelect);

    int RemainingGiftCount() const { return remainingGiftCount; }
    const RewardTable& Table() const { return rewardPercentageMap; }

    Handle<Object> giftImage;
    Handle<Object> glowImage;
    Handle<Object> openGift;
    Handle<Object> giftCardParent;
    Widget<Label> giftCardsTitle{"giftCardsTitle"};
    /// Shown in a duel, over the duel's result.
    Handle<Canvas> bgMaskCanvas;
    Widget<Button> claimButton{"claimButton"};
    Widget<Button> rewardButton{"rewardButton"};

private:
    void OnStart() override;

    static void ShowLevelEnd(bool show);
    static void ShowLevelCompleted(bool show);
    Routine OpenBox();
    void OnRewardButton();
    void OnClaim() { StartRoutine(Claim()); }
    Routine Claim();

    Handle<Canvas> giftImageCanvas;
    Handle<Canvas> glowCanvas;
    Handle<Object> glowCanvasGroup;
    Handle<Canvas> openGiftCanvas;
    Handle<Object> openGiftCanvasGroup;
    std::vector<Handle<GiftCard>> giftCards;
    /// Where the box and its glow start growing from at every opening.
    Vec2 giftImageScale{1, 1};
    Vec2 glowImageScale{1, 1};

    std::string congratTitle = "Congradulations";
    std::string chooseRewardTitle = "Choose your reward!!";
    RewardTable rewardPercentageMap = FullTable();
    int remainingGiftCount = GIFTS_PER_VISIT;
    bool claiming = false;
    /// Set once ads have bought every card that a visit allows.
    bool adsUsedUp = false;
};
} // namespace Zelmor::Glinterra
