// The duel tab's window. On a first run it asks for a nickname and an avatar; later it shows the player's duel record,
// starts duels and sells a refill of tickets for gems.
#pragma once

#include "core/windows/default_window.h"
#include "engine/graphics/picture.h"
#include "localisation/language_change_listener.h"

class Button;
class Canvas;
class Image;
class Label;
class TextInput;

namespace Zelmor::Glinterra
{
class SelectAvatarWindow;
class TabbedPane;

class DuelAvatarSelectionWindow final : public DefaultWindow, public ILanguageChangeListener
{
public:
    static constexpr int REFILL_PRICE = 15;

    /// First-run mode with true, duel mode with false. Below the duel start level the duel mode shows its lock.
    void OpenWindow(bool isStart);
    void OpenWindow() override;
    void CloseWindow() override;
    /// It is the duel tab's page: the menu's own back key goes back to the home tab.
    bool OnBackKey() override { return false; }
    bool IsStart() const { return isStart; }

    void OnAvatarButtonClick();
    void OnPlayButtonClick();
    void OnGemButtonClick();
    void NicknameChanged(std::string nick);
    void ActivatePlayButton();
    void DeactivatePlayButton();
    void UpdateDuelStats();
    void OnLanguageChanged() override;
    void OpenLeaderBoard();
    void CloseLeaderBoard();

    Handle<Image> avatarImage;
    Handle<Image> changeAvatarImage;
    Picture modifyAvatarSprite;
    Widget<Button> avatarButton{"avatarButton"};
    Widget<TextInput> nicknameInput{"nicknameInput"};
    Widget<Button> playButton{"playButton"};
    Widget<Button> rewardedButton{"rewardedButton"};
    Widget<Button> rewardedButtonPhone{"rewardedButtonPhone"};
    // Named apart from the wallet's button, which shows beside them.
    Widget<Button> gemButton{"ticketGemButton"};
    Widget<Button> gemButtonPhone{"ticketGemButtonPhone"};
    /// The captions of the four ticket buttons.
    std::vector<Handle<Label>> ticketButtonLabels;
    Handle<Label> startText;
    Handle<Label> duelText;
    Handle<Label> duelRemainingText;
    Widget<Label> nicknameText{"nicknameText"};
    Handle<Object> hand;
    Handle<Object> nicknameHand;
    Handle<Object> mainPanel;
    Handle<Canvas> progressPath;
    Handle<TabbedPane> bottomTabbedPane;
    Handle<Object> duelTitle;
    Handle<Object> gemPanelObject;
    Handle<Object> glinterraTitle;
    Handle<Object> backButton;
    Handle<SelectAvatarWindow> selectAvatarWindow;
    Handle<Canvas> duelLockedWindow;
    Handle<Canvas> leaderBoardLockedWindow;
    Handle<Canvas> noGemsWarningWindow;
    Handle<Object> duelStatsParent;
    Widget<Label> winCount{"winCount"};
    Widget<Label> loseCount{"loseCount"};
    Widget<Label> totalGames{"totalGames"};
    Handle<Image> loseRateCircle;

private:
    void OnStart() override;
    void OnEnable() override;
    std::vector<Handle<Button>> TicketButtons() const;
    void ShowTicketLabels();

    bool isStart = false;
};
} // namespace Zelmor::Glinterra
