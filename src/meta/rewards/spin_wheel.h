// The prize wheel: five spins a visit, each for a rewarded ad, the third paying double and the fifth triple.
#pragma once

#include "core/windows/default_window.h"
#include "engine/graphics/picture.h"
#include "meta/rewards/spin_wheel_prize.h"
#include "meta/rewards/weighted_table.h"

#include <array>

class Button;
class Image;
class Label;

namespace Zelmor::Glinterra
{
class UnlockItemWindow;

/// The prize is drawn before the wheel turns, and the wheel then stops with that slice under the pointer.
class SpinWheel final : public DefaultWindow
{
public:
    static constexpr int DOUBLE_PRIZE_INDEX = 3;
    static constexpr int TRIPLE_PRIZE_INDEX = 5;
    static constexpr int SPINS_PER_VISIT = 5;
    static constexpr float DISAPPEAR_DELAY = 0.5f;
    static constexpr float IMAGE_SCALE_DELAY = 1.0f;
    static constexpr float IMAGE_MOVE_DELAY = 1.0f;
    static constexpr float STARS_BOUNCE_DURATION = 0.6f;
    static constexpr float SPIN_DURATION = 3;
    static constexpr float NO_THANKS_DELAY = 3;

    using PrizeTable = WeightedTable<SpinWheelPrize>;
    /// The full table, in the order of the draw.
    static PrizeTable FullTable();
    /// Below the level at which duels open, the duel prizes are left out.
    static PrizeTable TableForLevel(int level, int duelStartLevel);
    /// Degrees counter-clockwise from the pointer to the middle of a prize's slice, on the wheel at rest.
    static float SliceCentre(int prize, int prizeCount);

    void OpenWindow() override;
    void CloseWindow() override;
    /// In a level as in the menu: `OnEscape`, which leaves only when no-thanks would. Until then the key does nothing.
    bool OnBackKey() override
    {
        OnEscape();
        return true;
    }

    void SpinRewarded();
    void Spin();
    SpinWheelPrize GetPrizeByPercentage();
    int GetRandomExtraAngle() const;
    void RewardUser(int prize);
    /// Returns the amount to show, or -1 for none.
    int GivePrize(int prize);
    void OnNoThanks();
    /// Leaves only once the no-thanks button shows.
    void OnEscape();

    /// What the spin button and the no-thanks button ask before they do anything; a tap meanwhile does nothing.
    bool TakesSpin() const;
    bool TakesNoThanks() const;

    int CurrentPrizeCount() const { return currentPrizeCount; }
    bool IsSpinning() const { return spinning; }
    bool IsDisappearing() const { return disappearing; }
    const PrizeTable& VisitTable() const { return prizePercentageMapClone; }

    Handle<Object> wheel;
    /// Slices on the wheel's picture.
    int prizeCount = SPIN_WHEEL_PRIZE_COUNT;
    /// One of each per spin of a visit.
    std::array<Handle<Image>, SPINS_PER_VISIT> prizeImages;
    /// They fly from one place into the slots, with the prize image on them.
    std::array<Handle<Object>, SPINS_PER_VISIT> prizeBackgroundImages;
    std::array<Handle<Object>, SPINS_PER_VISIT> prizeEmptySlots;
    /// Faded out at the end of a visit.
    std::array<Handle<Object>, SPINS_PER_VISIT> prizeCanvasGroups;
    std::array<Handle<Object>, SPINS_PER_VISIT> progressDots;
    std::array<Handle<Label>, SPINS_PER_VISIT> textNumberOfPrizes;
    /// By prize number.
    std::array<Picture, SPIN_WHEEL_PRIZE_COUNT + 1> prizeSprites;
    Handle<Button> spinWheelButton;
    Widget<Button> spinButton{"spinButton"};
    Handle<Object> rewardedButtonIcon;
    Widget<Label> spinWheelText{"spinWheelText"};
    Widget<Button> noThanksButton{"noThanksButton"};
    std::vector<Handle<Object>> starTransforms;
    Handle<Object> glowTransform;
    Handle<UnlockItemWindow> UnlockWindow;

private:
    void OnStart() override;

    bool IsUnlockWindowOpen() const;
    void StartDecorations() const;
    void ShowGems() const;
    Routine AnimatePrize(int slot, int prize);
    Routine ShowNoThanks();
    Routine Disappear();

    float wheelRotation = 0;
    Vec2 prizeBGScale{1, 1};
    Vec2 prizeBGPosition;
    PrizeTable prizePercentageMap;
    PrizeTable prizePercentageMapClone;
    int currentPrizeCount = 0;
    bool spinning = false;
    bool animating = false;
    bool disappearing = false;
    Vec2 starAndGlowScale{1, 1};
    RoutineHandle m_noThanks;
};
} // namespace Zelmor::Glinterra
