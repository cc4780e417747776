/*
 * Finds the level's windows and popups by type and opens or closes them on request. OnCreate
 * publishes the manager through Data::UiManager and registers the windows found in the scene;
 * later calls look them up there. Popups report back through the opening and closing events, which
 * track the active one and switch the board's tiles off and on.
 */
#include "game/hud/ui_manager.h"

#include "core/tweener.h"
#include "core/windows/default_popup_window.h"
#include "core/windows/default_window.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/board_manager.h"
#include "game/board/star.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float POPUP_MESSAGE_DURATION = 0.3f;

// Null for a type that the scene doesn't hold; the callers then do nothing.
template <typename Type, typename Window>
Window* Registered(const std::map<Type, Handle<Window>>& windows, Type type)
{
    const auto found = windows.find(type);
    return found == windows.end() ? nullptr : found->second.Get();
}
} // namespace

void Zelmor_UiManager::OnCreate()
{
    // The first manager stays in charge: another one neither subscribes nor registers windows.
    if (Data::UiManager)
        return;
    Data::UiManager = this;
    DefaultPopupWindow::OpeningInLevel().Subscribe(*this, &Zelmor_UiManager::OnPopupOpening);
    DefaultPopupWindow::ClosingInLevel().Subscribe(*this, &Zelmor_UiManager::OnPopupClosing);
    // A tutorial leaves both maps empty, so opening a window there has no effect and IsOpen is
    // false.
    if (Data::IsTutorial())
        return;

    for (DefaultPopupWindow* popup : popupWindowParent->FindAll<DefaultPopupWindow>())
    {
        Log::Info("Pop-up window with type : {}", NameOf(popup->PopupWindowType()));
        // If two popups share a type, emplace keeps the first one found.
        popupWindowMap.emplace(popup->PopupWindowType(), popup);
    }
    for (DefaultWindow* window : windowParent->FindAll<DefaultWindow>())
        windowMap.emplace(window->WindowType(), window);
}

void Zelmor_UiManager::OnPopupOpening(PopupWindowType type)
{
    // The old popup goes before the new type is recorded. The other way round, OnPopupClosing
    // could clear the new type and turn the tiles back on beneath the new popup.
    ClosePopupWindow(activePopupWindow);
    activePopupWindow = type;
    Data::BoardManager->SetActiveTiles(false);
}

void Zelmor_UiManager::OnPopupClosing()
{
    activePopupWindow = PopupWindowType::None;
    Data::BoardManager->SetActiveTiles(true);
}

void Zelmor_UiManager::OpenPopupWindow(PopupWindowType type)
{
    if (DefaultPopupWindow* popup = Registered(popupWindowMap, type))
        popup->OpenWindow();
}

void Zelmor_UiManager::ClosePopupWindow(PopupWindowType type)
{
    if (DefaultPopupWindow* popup = Registered(popupWindowMap, type); popup && type != PopupWindowType::None)
        popup->CloseWindow();
}

void Zelmor_UiManager::OpenWindow(WindowType type)
{
    if (DefaultWindow* window = Registered(windowMap, type))
        window->OpenWindow();
}

void Zelmor_UiManager::CloseWindow(WindowType type)
{
    if (DefaultWindow* window = Registered(windowMap, type))
        window->CloseWindow();
}

bool Zelmor_UiManager::IsOpen(WindowType type) const
{
    const DefaultWindow* window = Registered(windowMap, type);
    // A window that isn't registered counts as closed, so the wait for the spin wheel at the level
    // end can't hang on a missing one.
    return window && window->IsOpen();
}

void Zelmor_UiManager::SetBackground(Picture picture)
{
    for (const auto& background : backgrounds)
        background->SetPicture(picture);
}

void Zelmor_UiManager::UpdatedGemText()
{
    if (Data::IsTutorial())
        return;
    gemTxt->SetText(std::to_string(Data::CollectedGem()));
    if (addBoosterPanel && addBoosterPanel->IsActive())
        addBoosterGemTxt->SetText(fmt::format("x{}", Data::CollectedGem()));
}

void Zelmor_UiManager::ShowPopupMessage()
{
    // A child of an inactive object stays hidden, so the parent is activated as well.
    popupMessage->Parent()->SetActive(true);
    popupMessage->SetActive(true);
    Tweener(POPUP_MESSAGE_DURATION).Play(*popupMessage, Tweener::TweenerType::POSITION);
}

// Flyers go under flyerParent because the level end searches there for stars still in flight, both
// to wait for them and to count them.
Zelmor_Star& Zelmor_UiManager::SpawnFlyer(const Template<Zelmor_Star>& flyerTemplate, Vec2 position) const
{
    Zelmor_Star& flyer = Instantiate(flyerTemplate, *flyerParent);
    flyer.Owner().SetGlobalPosition(position);
    return flyer;
}

std::string_view NameOf(PopupWindowType type)
{
    switch (type)
    {
    case PopupWindowType::TimeUpWindow: return "TimeUpWindow";
    case PopupWindowType::EarnGemWindow: return "EarnGemWindow";
    case PopupWindowType::HomeOrRetryWindow: return "HomeOrRetryWindow";
    case PopupWindowType::Review: return "Review";
    case PopupWindowType::UnlockItem: return "UnlockItem";
    case PopupWindowType::DuelUnlocked: return "DuelUnlocked";
    case PopupWindowType::None: break;
    }
    // None ends up here, as would a value outside the enumeration.
    return "None";
}
} // namespace Zelmor::Glinterra
