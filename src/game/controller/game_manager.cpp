#include "game/controller/game_manager.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "game/board/board_manager.h"
#include "game/boosters/booster.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "services/ads/ad_manager.h"
#include "services/ads/odeeo_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

#include <cmath>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

void Zelmor_GameManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (!IsDoomed() && !Data::GameManager)
        Data::GameManager = this;
}

void Zelmor_GameManager::Init()
{
    LevelStartedStaticEvent.Raise(Data::CurrentLevel());
    if (isTest && skipButton)
        skipButton->SetActive(true);
    if (hintButton)
    {
        hintButton->clicked.Subscribe(*this, &Zelmor_GameManager::KillHintTween);
        hintLocalScale = hintButton->Owner().Scale();
    }

    Zelmor_UiManager& ui = *Data::UiManager;
    if (OdeeoController::Instance()->IsShowing())
        ui.levelPanel.ShowLevelText(false);
    ui.levelPanel.Set(Data::CurrentLevel());
    ui.UpdatedGemText();
    // The clock runs from the first frame, unless something holds it already: its time shows either way.
    if (!Data::IsTutorial() && !Data::NoTimer)
        ui.timePanel.Set(TimeText());
    if (!Data::IsTutorial())
        ReportLevelStart();
    StartRoutine(ShowRateUs());
    InitGem();
}

// Once for each level number, however often the level is played again.
void Zelmor_GameManager::ReportLevelStart()
{
    const int level = Data::CurrentLevel();
    if (Data::LoadSafe(LEVEL_CUSTOM_EVENT, 0) == level)
        return;
    Data::SaveSafe(LEVEL_CUSTOM_EVENT, level);

    if (Data::IsExist("new_user"))
        AnalyticsManager::LogGlinterraLevelCustomEventNewUser(level);
    else
        AnalyticsManager::LogGlinterraLevelCustomEvent(level);

    FirebaseController& config = *FirebaseController::Instance();
    const int frequency = config.OdeeoFrequency();
    if (!Data::IsDuel() && level >= config.OdeeoStartLevel() && frequency != 0 && level % frequency == 0)
    {
        Log::Info("Odeo showing");
        OdeeoController::Instance()->ShowAudioAd();
    }
}

bool Zelmor_GameManager::IsShowRateUs()
{
    FirebaseController& config = *FirebaseController::Instance();
    const int level = Data::CurrentLevel();
    return level == config.RateUsFirstTime() || level == config.RateUsSecondTime() || level == config.RateUsThirdTime();
}

Routine Zelmor_GameManager::ShowRateUs()
{
    co_await EndOfFrame();
    if (Data::IsShowRateUs() && IsShowRateUs() && Data::ShowRateUsInLevel())
    {
        Data::UiManager->OpenPopupWindow(PopupWindowType::Review);
        Log::Info("Show Rate Us!");
    }
}

void Zelmor_GameManager::OnUpdate()
{
    if (Input::BackPressed() && Data::UiManager)
        HandleBackKey();
    MainController();
}

void Zelmor_GameManager::HandleBackKey()
{
    Zelmor_UiManager& ui = *Data::UiManager;
    const PopupWindowType popup = ui.ActivePopupWindow();
    const auto& booster = Zelmor_Booster::Instance();
    if (popup == PopupWindowType::TimeUpWindow)
        Goto(GAME_SCENE);
    // After a bomb went off there is no board to go back to.
    else if (popup == PopupWindowType::HomeOrRetryWindow || ui.winningLoosingPanel.IsShowing())
        Goto(MAIN_SCENE); // NOLINT(bugprone-branch-clone): the back key's checks run in this order
    // Skips the item, and the level end goes on; the wheel's own unlock only closes, and the wheel stays.
    else if (popup == PopupWindowType::UnlockItem && m_levelCleared && !ui.IsOpen(WindowType::SpinWheel))
        OnUnlockItemDone();
    else if (booster && (booster->IsOpen() || booster->IsMessageOpen()))
        booster->OnCloseAddBoosterPanel();
    else if (popup != PopupWindowType::None)
        ui.ClosePopupWindow(popup);
    else
        Goto(MAIN_SCENE);
}

void Zelmor_GameManager::OnBack(bool state)
{
    Data::BoardManager->SetActiveTiles(state);
    startGame = state && !m_isOver;
    // Bombs count down by themselves, and would go off behind the pause panel.
    m_pause = state ? Hold() : Data::HoldTime();
}

void Zelmor_GameManager::EndPlay()
{
    startGame = false;
    m_isOver = true;
    // Nothing is for sale once the level is over; a dialog opened just before would stand over its end.
    if (const auto& booster = Zelmor_Booster::Instance(); booster && (booster->IsOpen() || booster->IsMessageOpen()))
        booster->OnCloseAddBoosterPanel();
}

void Zelmor_GameManager::OnApplicationPause(bool paused)
{
    if (paused || !FirebaseController::Instance()->rc_show_resume_interstitial())
        return;
    AnalyticsManager::LogEvent(AnalyticsEvent::c_interstitial_onresume_show);
    AdManager::Instance().ShowInterstitial();
}

float Zelmor_GameManager::WrapAngle(float angle)
{
    float turned = std::fmod(angle, 360.0f);
    if (turned < 0)
        turned += 360;
    return turned > 180 ? turned - 360 : turned;
}
} // namespace Zelmor::Glinterra
