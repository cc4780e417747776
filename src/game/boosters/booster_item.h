// One booster button: its stock, its level gate, its free first use, and its page of the buy dialog.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

class Button;
class Canvas;
class Label;

namespace Zelmor::Glinterra
{
class Zelmor_BoosterItem final : public Component
{
public:
    enum class Type
    {
        SHUFFLE = 0,
        HINT = 1,
        BOMB = 2,
        FREEZE = 3,
    };

    static constexpr int REWARD_BOOSTER_COUNT = 1;
    static constexpr float WARNING_MESSAGE_DURATION = 2.0f;
    /// What the level controller's test flag adds to the free first use.
    static constexpr int TEST_BOOSTER_COUNT = 10000;

    static std::string_view Key(Type type);
    std::string_view Key() const { return Key(boosterType); }
    /// The stored count.
    int CurrentAvailable() const;

    /// Whether the free first use is pending; settles the first-time flag and has the button introduced. Asked only
    /// at an allowed level.
    bool IsFirstTime();
    /// Lifts the button with its bubble, for the free first use.
    void ShowIntroduction();
    /// The free first use is over: the button goes back in line, and one booster is given on top.
    void Activate();
    /// Changes the stored count, and shows it.
    void UpdateBooster(int value);
    /// "Unlocks at level n", for a moment.
    void ShowWarning();
    /// Binds the buy dialog's buttons to this booster.
    void AddBuyScreenListeners();
    void UpdateAddBoosterInfo();
    void OnAdd(int value);
    void RewardAfterVideo();
    void OnRewardAdd(int value);
    /// Lifts the button above everything, or puts it back.
    void ChangeLayer(bool raised);

    bool Selected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool FirstTime() const { return m_firstTime; }
    void SetFirstTime(bool firstTime) { m_firstTime = firstTime; }
    /// True when the button is usable: unlocked, and with a booster or a free use in hand.
    bool IsUsable() const;

    Type boosterType = Type::SHUFFLE;
    int levelStartAvailable = 1;
    /// Gems for one.
    int price = 1;
    /// Unlimited: it shows "∞" and the count never changes.
    bool isFree = false;

    Handle<Button> boosterBtn;
    Handle<Button> addBtn;
    Handle<Object> counter;
    Handle<Label> counterTxt;
    Handle<Object> info;
    Handle<Canvas> canvas;
    Handle<Label> warningTxt;
    Handle<Object> warning;
    // The shared buy dialog.
    Handle<Label> infoTxt;
    Handle<Label> priceTxt;
    Handle<Button> buyBtn;
    Handle<Button> rewardAdBtn;
    Handle<Button> closeBtn;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void Init();
    void ShowCount(int count);

    bool m_selected = false;
    bool m_firstTime = false;
};
} // namespace Zelmor::Glinterra
