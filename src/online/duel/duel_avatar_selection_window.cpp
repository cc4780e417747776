/*
 * Runs one window in two modes, chosen by OpenWindow(bool) and remembered in isStart. The click
 * handlers read that flag later: the same play handler stores a nickname and creates the online
 * client on a first run, but starts a duel otherwise. Both modes end in the plain OpenWindow,
 * which fills in the avatar and may turn the play button on. The main panel and the progress path
 * are hidden while the window shows, and CloseWindow brings them back.
 */
#include "online/duel/duel_avatar_selection_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "localisation/localizator.h"
#include "meta/items/avatar_manager.h"
#include "meta/items/select_avatar_window.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "online/duel/duel_mode_manager.h"
#include "online/duel/nickname.h"
#include "online/server/nakama_controller.h"
#include "services/remote_config/firebase_controller.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
// A stored avatar number of -1 means that none has been chosen yet.
bool HasAvatar()
{
    return Data::GetSelectedAvatar() != -1;
}

std::string TicketText()
{
    return LocalizationManager::GetTranslation(LocalizationKey::get_ticket, LocalizationParameter::get_ticket_n, "5");
}
} // namespace

void DuelAvatarSelectionWindow::OnStart()
{
    LocalizationManager::GetLocalizationInfoAsset().LanguageChangeListeners.Add(*this);
    nicknameInput->maxLength = MAX_NICKNAME_LENGTH;
    nicknameInput->changed.Subscribe(*this, &DuelAvatarSelectionWindow::NicknameChanged);
    avatarButton->clicked.Subscribe(*this, &DuelAvatarSelectionWindow::OnAvatarButtonClick);
    // Play and both rewarded buttons share one handler, which goes by the mode and not by the
    // button pressed.
    for (const Handle<Button>& button :
         {Handle<Button>(playButton), Handle<Button>(rewardedButton), Handle<Button>(rewardedButtonPhone)})
        button->clicked.Subscribe(*this, &DuelAvatarSelectionWindow::OnPlayButtonClick);
    for (const Handle<Button>& button : {Handle<Button>(gemButton), Handle<Button>(gemButtonPhone)})
        button->clicked.Subscribe(*this, &DuelAvatarSelectionWindow::OnGemButtonClick);
    ShowTicketLabels();
    UpdateDuelStats();
}

void DuelAvatarSelectionWindow::OnEnable()
{
    if (rewardedButton)
    {
        rewardedButton->Owner().SetActive(true);
        rewardedButtonPhone->Owner().SetActive(true);
    }
}

std::vector<Handle<Button>> DuelAvatarSelectionWindow::TicketButtons() const
{
    return {rewardedButton, rewardedButtonPhone, gemButton, gemButtonPhone};
}

void DuelAvatarSelectionWindow::ShowTicketLabels()
{
    const std::string text = TicketText();
    for (const Handle<Label>& label : ticketButtonLabels)
        label->SetText(text);
}

void DuelAvatarSelectionWindow::OnLanguageChanged()
{
    // With any of the four buttons absent, the captions keep their old text.
    const auto buttons = TicketButtons();
    if (std::ranges::all_of(buttons, [](const Handle<Button>& button) { return static_cast<bool>(button); }))
        ShowTicketLabels();
}

void DuelAvatarSelectionWindow::UpdateDuelStats()
{
    const int matches = Data::LoadInt(DuelModeManager::DUEL_MATCH_COUNT_KEY);
    const int wins = Data::LoadInt(DuelModeManager::DUEL_WIN_COUNT_KEY);
    const int losses = Data::LoadInt(DuelModeManager::DUEL_LOSE_COUNT_KEY);
    Localizator::Show(*totalGames, LocalizationKey::total_games, LocalizationParameter::total_games_n, matches);
    winCount->SetText(std::to_string(wins));
    loseCount->SetText(std::to_string(losses));
    // The rate is taken over wins plus losses, not over the match count: 3 wins and 1 loss fill 1
    // / 4 = 0.25. With neither, the division would be 0 / 0, so the circle keeps the fill it has.
    if (wins + losses > 0)
        loseRateCircle->SetFill(static_cast<float>(losses) / static_cast<float>(wins + losses));
}

void DuelAvatarSelectionWindow::OpenWindow(bool start)
{
    isStart = start;
    if (isStart)
    {
        glinterraTitle->SetActive(true);
        nicknameInput->Owner().SetActive(true);
        bottomTabbedPane->Owner().SetActive(false);
        duelTitle->SetActive(false);
        backButton->SetActive(false);
        startText->SetEnabled(true);
        duelText->SetEnabled(false);
        duelRemainingText->SetEnabled(false);
        nicknameText->SetEnabled(false);
        duelStatsParent->SetActive(false);
        // At most one hint is turned on per opening, the avatar first. OnAvatarButtonClick hides
        // the hand before it leaves, so a player who comes back with an avatar reaches the last
        // branch and is pointed to the empty nickname field.
        if (!HasAvatar())
            hand->SetActive(true);
        else if (hand->IsActive())
            hand->SetActive(false);
        else if (nicknameInput->Text().empty())
            nicknameHand->SetActive(true);
    }
    else
    {
        // Below the start level only the lock is shown: the early return skips the plain
        // OpenWindow and the rest of the duel layout. CloseWindow undoes the three switches made
        // here.
        if (Data::CurrentLevel() < FirebaseController::Instance()->c_duel_start_level())
        {
            duelLockedWindow->SetEnabled(true);
            mainPanel->SetActive(false);
            progressPath->SetEnabled(false);
            return;
        }
        nicknameInput->Owner().SetActive(false);
        glinterraTitle->SetActive(false);
        startText->SetEnabled(false);
        nicknameText->SetText(Data::GetNickName());
        nicknameText->SetEnabled(true);
        duelText->SetEnabled(true);
        duelRemainingText->SetEnabled(true);
        gemPanelObject->SetActive(true);
        if (const auto main = Zelmor_Main::Instance())
            main->UpdateGemText();
        duelTitle->SetActive(true);
        backButton->SetActive(true);
        duelStatsParent->SetActive(true);
    }
    progressPath->SetEnabled(false);
    mainPanel->SetActive(false);
    OpenWindow();
}

void DuelAvatarSelectionWindow::OpenWindow()
{
    DefaultWindow::OpenWindow();
    // The play button needs an avatar and a nickname, typed or stored. When either is lacking, its
    // state is left as it was, not turned off.
    if (const Picture avatar = AvatarManager::Instance()->GetSelectedAvatar())
    {
        avatarImage->SetPicture(avatar);
        changeAvatarImage->SetPicture(modifyAvatarSprite);
        if (!nicknameInput->Text().empty() || !Data::GetNickName().empty())
            ActivatePlayButton();
    }
}

void DuelAvatarSelectionWindow::CloseWindow()
{
    DefaultWindow::CloseWindow();
    duelLockedWindow->SetEnabled(false);
    // The warning belongs to this window: left open, it would stand over the home screen.
    noGemsWarningWindow->SetEnabled(false);
    mainPanel->SetActive(true);
    progressPath->SetEnabled(true);
    // First-run mode hides the tab bar, so it is shown and reset here after that mode. After duel
    // mode the bar is still active, and its view is left alone.
    if (!bottomTabbedPane->Owner().IsActive())
    {
        bottomTabbedPane->Owner().SetActive(true);
        bottomTabbedPane->ResetView();
    }
}

// Decides the play button anew at each edit. With an avatar chosen and a nickname stored, clearing
// the field keeps the button on, while a field of spaces turns it off.
void DuelAvatarSelectionWindow::NicknameChanged(std::string nick)
{
    nicknameHand->SetActive(false);
    // Blanks alone name no one. An empty field keeps the stored nickname.
    const bool named = !CleanNickname(nick).empty() || (nick.empty() && !Data::GetNickName().empty());
    if (named && HasAvatar())
        ActivatePlayButton();
    else
        DeactivatePlayButton();
}

void DuelAvatarSelectionWindow::ActivatePlayButton()
{
    playButton->SetInteractable(true);
}

void DuelAvatarSelectionWindow::DeactivatePlayButton()
{
    playButton->SetInteractable(false);
}

void DuelAvatarSelectionWindow::OnAvatarButtonClick()
{
    CloseWindow();
    hand->SetActive(false);
    // CloseWindow doesn't touch isStart, so the avatar window is still told which mode this one
    // was in.
    selectAvatarWindow->OpenWindow(isStart);
}

void DuelAvatarSelectionWindow::OnPlayButtonClick()
{
    // In duel mode the press is only handed on to the main menu; this window isn't closed here and
    // the nickname isn't touched.
    if (!isStart)
    {
        if (const auto main = Zelmor_Main::Instance())
            main->OnDuel();
        return;
    }

    // An empty field keeps the stored nickname: the window was opened only for the avatar.
    const std::string nickname = CleanNickname(nicknameInput->Text());
    // OpenWindow tests the raw text, so the button can be on over a field of blanks. With no
    // stored nickname to fall back on, such a press turns the button off and leaves the window
    // open.
    if (nickname.empty() && Data::GetNickName().empty())
        return DeactivatePlayButton();
    if (!nickname.empty())
        Data::SetNickName(nickname);
    if (const auto client = NakamaController::Instance())
    {
        // The name is read back from the stored data, so an empty field passes on the earlier
        // nickname. It is set before the client is created.
        client->SetNickName(Data::GetNickName());
        client->CreateClient();
    }
    CloseWindow();
}

void DuelAvatarSelectionWindow::OnGemButtonClick()
{
    // A balance of exactly 15 is enough and ends at 0. With 14 the warning opens, and neither gems
    // nor tickets change.
    if (Data::CollectedGem() < REFILL_PRICE)
        return noGemsWarningWindow->SetEnabled(true);

    Data::SetCollectedGem(Data::CollectedGem() - REFILL_PRICE);
    DuelTickets::Refill();
    if (const auto main = Zelmor_Main::Instance())
        main->UpdateGemText();
}

void DuelAvatarSelectionWindow::OpenLeaderBoard()
{
    leaderBoardLockedWindow->SetEnabled(true);
    mainPanel->SetActive(false);
    progressPath->SetEnabled(false);
}

// Reverses the three switches of OpenLeaderBoard. A change to one of the two needs its match in
// the other, or the main panel could stay hidden.
void DuelAvatarSelectionWindow::CloseLeaderBoard()
{
    leaderBoardLockedWindow->SetEnabled(false);
    mainPanel->SetActive(true);
    progressPath->SetEnabled(true);
}
} // namespace Zelmor::Glinterra
