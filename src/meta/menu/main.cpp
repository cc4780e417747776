/*
 * Fills the menu from the saved data at start, then answers its buttons and the back key. Texts
 * and pictures are not tied to that data, so whoever changes it must call the matching update
 * method. Play and Duel both save which mode was chosen and then go through LoadLevelScene, which
 * may refuse to start.
 */
#include "meta/menu/main.h"

#include "core/tweener.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/items/avatar_manager.h"
#include "meta/items/background_manager.h"
#include "meta/items/custom_item.h"
#include "meta/map/background_scroll.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/how_to_panel.h"
#include "meta/menu/tabbed_pane.h"
#include "meta/popups/gem_popup_window.h"
#include "meta/rewards/spin_wheel.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "online/duel/duel_tutorial_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "services/ads/my_ad_manager.h"
#include "services/ads/odeeo_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
constexpr int MIN_TILE_SETS = 5;
constexpr float WARNING_DURATION = 0.35f;

// Runs its body once per saved game, so firstStart keeps the time of the first run. A player
// already past level 1 gets the mark and the time, but isn't counted as new.
void RecordFirstStart()
{
    constexpr auto RECORDED_KEY = "user_marked";

    if (Data::IsExist(RECORDED_KEY))
        return;
    Data::Save(RECORDED_KEY, 1);
    if (Data::CurrentLevel() <= 1)
        Data::Save("new_user", 1);
    Data::Save("firstStart", static_cast<int>(WallClock::UnixSeconds()));
}
} // namespace

void Zelmor_Main::OnStart()
{
    MyAdManager::Instance()->ShowBanner();
    AchievementManager::Instance().Init();
    LoadMain();
}

void Zelmor_Main::LoadMain()
{
    mainCanvasObj->SetActive(true);
    Init();
}

void Zelmor_Main::Init()
{
    RecordFirstStart();

    const int level = Data::CurrentLevel();
    // Has to come before OnLanguageChanged and IntroduceDuels, which both use it. Otherwise they
    // would work with the default of 15.
    duelStartLevel = FirebaseController::Instance()->c_duel_start_level();
    OnLanguageChanged();
    hardLevelUI->SetActive(Data::IsHardLevel(level));
    LocalizationManager::GetLocalizationInfoAsset().LanguageChangeListeners.Add(*this);
    IntroduceDuels(level);

    // Below this level the duel button stays as the scene has it, and the tickets aren't touched
    // here.
    if (level >= duelStartLevel)
    {
        duelButton->SetInteractable(true);
        SetDuelCoolDown();
        UpdateRemainingDuel();
        // The ticket buttons come in two layouts, one for narrow screens.
        Scenes::StageResized().Subscribe(*this, [this] { ShowTickets(DuelTickets::Count()); });
    }
    // The handle is optional, so it is tested first.
    if (SoundManager)
        SoundManager->SetActive(true);
    // Either one missing opens the window: an avatar without a nickname isn't enough.
    if (!AvatarManager::Instance()->GetSelectedAvatar() || Data::GetNickName().empty())
        avatarSelectionWindow->OpenWindow(true);

    InitSettings();
    SetBackground();
    Zelmor_CustomItem::RecountTileSets();
    UpdateCustomItemLockedDatas();
    UpdateGemText();

    // An audio ad may already be playing when the menu opens, so room for its logo is made here
    // too.
    if (OdeeoController::Instance()->IsShowing())
    {
        SetLeaderboardTitleVisible(false);
        SetHowToButtonVisible(false);
    }
}

// Offers one of two introductions while duels are new to the player. When duels are forced, the
// tutorial starts only at the exact level: with a start level of 15, a player at 16 gets none.
// Otherwise the popup appears once, at that level or any later one.
void Zelmor_Main::IntroduceDuels(int level)
{
    constexpr auto SHOWN_KEY = "duel_tutorial";

    if (!Data::IsDuelFirstTime() || level < duelStartLevel)
        return;
    if (FirebaseController::Instance()->rc_force_duel())
    {
        if (level == duelStartLevel)
            tutorialManager->StartTutorial();
    }
    else if (!Data::IsExist(SHOWN_KEY))
    {
        // Saved before the popup shows, so quitting while it is open doesn't bring it back.
        Data::Save(SHOWN_KEY, 1);
        duelUnlockedWindow->SetEnabled(true);
    }
}

void Zelmor_Main::OnUpdate()
{
    if (!Input::BackPressed())
        return;

    // The first match takes the press, so each press closes one thing: with the settings open on
    // another tab, the first closes the settings and the second returns to the default tab. A
    // press while the rules panel is still shrinking is used up, since the panel is active until
    // the end.
    if (exitPanel->IsActive())
        exitPanel->SetActive(false);
    else if (howToPanel->Owner().IsActive())
        howToPanel->OnOffPanel(false);
    else if (settingsPanel->IsActive())
        settingsPanel->SetActive(false);
    else if (spinWheel && spinWheel->IsOpen())
        spinWheel->OnEscape();
    else if (tabbedPane->AnotherTabSelected())
        tabbedPane->SelectDefaultTab();
    else if (gemPopup && gemPopup->IsOpen())
        gemPopup->CloseWindow();
    else
        ShowExitGamePopup();
}

void Zelmor_Main::OnPlay()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::c_interstitial_play);
    // Clears the 1 that an earlier duel leaves stored.
    Data::Save(DUEL, 0);
    Log::Info("Custom Tile Selected : {}", Data::CustomTileSelected());
    LoadLevelScene();
}

void Zelmor_Main::OnDuel()
{
    // The ticket is only checked here, not spent.
    if (DuelTickets::HasTicket())
    {
        Data::Save(DUEL, 1);
        return LoadLevelScene();
    }
    // Without a ticket no level is loaded here, and a result other than Rewarded changes nothing.
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::EXTRA_DUEL);
    });
}

void Zelmor_Main::LoadLevelScene()
{
    // With 4 tile sets chosen the warning appears, and with 5 the level loads. DUEL is already
    // saved by then, which does no harm to a later try because both buttons set it again.
    if (Data::CustomTileSelected() < MIN_TILE_SETS)
        ShowCustomWarningMessage();
    else
        Scenes::Load(Data::IsTutorial() ? TUTORIAL_SCENE : GAME_SCENE);
}

void Zelmor_Main::ShowCustomWarningMessage()
{
    customMessagePanel->SetActive(true);
    Tweener(WARNING_DURATION).Play(*customMessagePanel->FindChild("board"), Tweener::TweenerType::SCALE);
}

Routine Zelmor_Main::ShowCustomizationPanel()
{
    customizationPanelCanvas->SetEnabled(true);
    co_await EndOfFrame();
    // Those on the other pages too: the wheel may have changed them since they were last seen.
    for (Zelmor_CustomItem* item : customizationPanel->FindAll<Zelmor_CustomItem>(Search::InactiveToo))
    {
        item->Set();
        item->UpdateLock();
    }
}

void Zelmor_Main::UpdateCustomItemLockedDatas()
{
    // Init calls this while the panel may still be hidden, so inactive items have to be found as
    // well.
    for (const Zelmor_CustomItem* item : customizationPanel->FindAll<Zelmor_CustomItem>(Search::InactiveToo))
        item->UpdateLockedData();
}

void Zelmor_Main::OnAchievementButton()
{
    AchievementManager::Instance().ShowAchievementsUI();
}

void Zelmor_Main::OnGotoUrl(std::string_view url)
{
    platform::Use<platform::Device>().OpenLink(url);
}

void Zelmor_Main::OnQuit()
{
    Application::Quit();
}

void Zelmor_Main::ShowExitGamePopup()
{
    exitPanel->SetActive(true);
}

void Zelmor_Main::UpdateGemText()
{
    gemPanelText->SetText(std::to_string(Data::CollectedGem()));
}

void Zelmor_Main::SetBackground()
{
    // With no picture selected, the images keep the ones they have.
    if (const Picture picture = BackgroundManager::Instance()->GetSelectedBackground())
        for (const Handle<Image>& image : backgrounds)
            image->SetPicture(picture);
}

void Zelmor_Main::SetAvatar()
{
    // The scroll is optional, and without it there is nothing to update.
    if (backgroundScroll)
        backgroundScroll->SetAvatar();
}

void Zelmor_Main::SetHowToButtonVisible(bool state)
{
    howToButton->Owner().SetActive(state);
}

void Zelmor_Main::SetLeaderboardTitleVisible(bool state)
{
    leaderboardTitle->SetEnabled(state);
}

// Init also calls this to set the texts for the first time, not only a change of language. Either
// label may be absent.
void Zelmor_Main::OnLanguageChanged()
{
    if (playButtonText)
        playButtonText->SetText(GetLevelText());
    if (duelLevelText)
        duelLevelText->SetText(LocalizationManager::GetTranslation(
            LocalizationKey::reachlevel_row2, LocalizationParameter::reachlevel_row2_n, duelStartLevel));
}

std::string Zelmor_Main::GetLevelText() const
{
    return LocalizationManager::GetTranslation(LocalizationKey::menu_level, LocalizationParameter::menu_level_n,
                                               Data::CurrentLevel());
}
} // namespace Zelmor::Glinterra
