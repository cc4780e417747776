// The menu's controller: its start-up, Play and Duel, the back key, the settings switches and the duel tickets.
#pragma once

#include "engine/scene/component.h"
#include "localisation/language_change_listener.h"

class Button;
class Canvas;
class Image;
class Label;
class Slider;

namespace Zelmor::Glinterra
{
class BackgroundScroll;
class DuelAvatarSelectionWindow;
class DuelTutorialManager;
class HowToPanel;
class GemPopupPopupWindow;
class SpinWheel;
class TabbedPane;

class Zelmor_Main final : public Component, public ILanguageChangeListener
{
public:
    /// Empty outside the menu.
    static const Handle<Zelmor_Main>& Instance() { return s_instance; }

    /// The level from which duels are offered.
    static inline int duelStartLevel = 15;

    void OnPlay();
    /// With no ticket left it offers a rewarded ad for a refill instead.
    void OnDuel();
    void OpenCustomizationPanel() { StartRoutine(ShowCustomizationPanel()); }
    void OnAchievementButton();
    void OnGotoUrl(std::string_view url);
    void OnQuit();
    void ShowExitGamePopup();
    void ShowCustomWarningMessage();

    void UpdateGemText();
    void SetBackground();
    void SetAvatar();
    void UpdateCustomItemLockedDatas();
    void OnLanguageChanged() override;
    std::string GetLevelText() const;

    // These two make room for the audio ad's logo.
    void SetHowToButtonVisible(bool state);
    void SetLeaderboardTitleVisible(bool state);

    void InitSettings();
    void OnSoundToggle(bool value);
    void OnMusicToggle(bool value);
    void OnVibrationToggle(bool value);
    void OnNotifToggle(bool value);

    void SetDuelCoolDown();
    /// Collects the tickets that the clock has earned, and shows the count.
    void UpdateRemainingDuel();

    // Home.
    Handle<Object> mainCanvasObj;
    std::vector<Handle<Image>> backgrounds;
    Widget<Label> playButtonText{"playButtonText"};
    Handle<Object> hardLevelUI;
    Handle<BackgroundScroll> backgroundScroll;
    Widget<Label> gemPanelText{"gemPanelText"};
    Widget<Button> howToButton{"howToButton"};
    Widget<Button> achievementButton{"achievementButton"};
    Handle<TabbedPane> tabbedPane;
    Handle<SpinWheel> spinWheel;
    /// Opened by the wallet.
    Handle<GemPopupPopupWindow> gemPopup;
    Widget<Label> leaderboardTitle{"leaderboardTitle"};

    // Panels.
    Handle<Object> customizationPanel;
    Handle<Canvas> customizationPanelCanvas;
    Handle<HowToPanel> howToPanel;
    Handle<Object> exitPanel;
    /// The warning that too few tile sets are chosen. Its child "board" has a scale tween.
    Handle<Object> customMessagePanel;

    // Settings. Each switch is on its marker's parent.
    Handle<Object> settingsPanel;
    Handle<Object> soundToggleOff;
    Handle<Object> musicToggleOff;
    Handle<Object> vibrationToggleOff;
    Handle<Object> notifToggleOff;
    /// Optional.
    Handle<Object> SoundManager;

    // Duels.
    Handle<DuelTutorialManager> tutorialManager;
    Widget<Button> duelButton{"duelButton"};
    Widget<Label> duelLevelText{"duelLevelText"};
    /// The canvas of the popup that says that duels are open.
    Handle<Canvas> duelUnlockedWindow;
    Handle<DuelAvatarSelectionWindow> avatarSelectionWindow;

    // Duel tickets.
    Widget<Label> duelRemainingText{"duelRemainingText"};
    /// The countdown.
    Widget<Label> duelRemainingText2{"duelRemainingText2"};
    Handle<Slider> duelRemainingTabSlider;
    Handle<Object> getTicketButtons;
    /// Used in place of getTicketButtons on a narrow screen.
    Handle<Object> getTicketButtonsPhone;
    Handle<Object> startDuelButton;
    Handle<Object> rewardedImage;

private:
    void OnCreate() override { s_instance = *this; }
    void OnStart() override;
    void OnUpdate() override;

    void LoadMain();
    void Init();
    void LoadLevelScene();
    void IntroduceDuels(int level);
    Routine ShowCustomizationPanel();

    void ShowTickets(int count);
    Routine UpdateEverySecond();

    static inline Handle<Zelmor_Main> s_instance;

    /// Minutes for a ticket to come back.
    int DUEL_COOLDOWN = 15;
    RoutineHandle m_countdown;
};
} // namespace Zelmor::Glinterra
