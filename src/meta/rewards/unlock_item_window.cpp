/*
 * Unlocks a random tile set, background or avatar and shows it in a popup that offers to use it at
 * once. The caller either leaves the kind to chance, with the other kinds as fallback, or names
 * one. Both ways unlock the item first and open the popup only if there was one to unlock. The
 * button handlers are then bound to that item, and using it ends with the same action as skipping
 * it.
 */
#include "meta/rewards/unlock_item_window.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/tile_art.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_generator.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "meta/items/avatar_manager.h"
#include "meta/items/background_manager.h"
#include "meta/menu/main.h"

#include <algorithm>
#include <cctype>

namespace Zelmor::Glinterra
{
namespace
{
using Tab = Zelmor_CustomItem::Tab;

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // Taken as unsigned char because `std::tolower` is undefined for the negative values that a
    // plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

Picture TilePicture(std::string_view tileSet, int order)
{
    if (Data::LevelGenerator)
        return Data::LevelGenerator->GetTileSprite(tileSet, order);
    // Outside a level there is no generator to ask.
    const std::vector<Picture> pictures = LoadTileSet(tileSet);
    // A set with too few tiles gives an empty picture instead of a read past the end.
    return order < static_cast<int>(pictures.size()) ? pictures[order] : Picture();
}
} // namespace

std::string_view NameOf(Tab tab)
{
    switch (tab)
    {
    case Tab::TILES: return "TILES";
    case Tab::BACKGROUNDS: return "BACKGROUNDS";
    case Tab::AVATARS: return "AVATARS";
    }
    return {};
}

void UnlockItemWindow::SetSkipAction(std::function<void()> action)
{
    onSkip = std::move(action);
    // Subscribing adds a handler, so the old one has to go first or a tap would run the action
    // once for each call made here. The handler looks up `onSkip` when tapped, as the use button's
    // does, so both follow the action set last.
    skipButton->clicked.Clear();
    skipButton->clicked.Subscribe(*this, [this] {
        if (onSkip)
            onSkip();
    });
}

UnlockItemWindow::Tab UnlockItemWindow::GetRandomTab()
{
    // Relies on the three tabs having the values 0, 1 and 2; the upper bound is exclusive.
    return static_cast<Tab>(Random::Shared().Range(0, 3));
}

int UnlockItemWindow::UnlockWithFallback(Tab& tab)
{
    tab = GetRandomTab();
    int number = Zelmor_CustomItem::UnlockRandomItem(tab);
    std::vector<Tab> fallbacks{Tab::BACKGROUNDS, Tab::AVATARS, Tab::TILES};
    // Each failed kind is struck off before the next pick, so none is tried twice. If tiles fail,
    // the pick is between backgrounds and avatars; if that fails too, the last kind gets its turn
    // and the loop ends with one left. The result is -1 only when all three had nothing to unlock,
    // and `tab` names the kind tried last.
    while (number == -1 && fallbacks.size() > 1)
    {
        std::erase(fallbacks, tab);
        tab = Random::Shared().Pick(fallbacks);
        number = Zelmor_CustomItem::UnlockRandomItem(tab);
    }
    return number;
}

void UnlockItemWindow::OpenWindow()
{
    Tab tab{};
    const int number = UnlockWithFallback(tab);
    // With nothing left to unlock, the window stays closed and the skip action isn't run.
    if (number == -1)
        return;
    Present(tab, number);
}

void UnlockItemWindow::OpenWindowWithSpecificReward(Tab tab)
{
    SetSkipAction([this] { CloseWindow(); });
    const int number = Zelmor_CustomItem::UnlockRandomItem(tab);
    if (number == -1)
        return;
    Present(tab, number);
}

void UnlockItemWindow::Present(Tab tab, int number)
{
    Log::Info("Prize is : {} {}", NameOf(tab), number);
    // Without this, a tap would also put to use the items shown before. The tab and number are
    // captured by value, as the handler outlives this call.
    useButton->clicked.Clear();
    useButton->clicked.Subscribe(*this, [this, tab, number] {
        UseItem(tab, number);
        if (onSkip)
            onSkip();
    });

    tileSetView->SetActive(tab == Tab::TILES);
    backgroundView->SetActive(tab == Tab::BACKGROUNDS);
    avatarView->SetActive(tab == Tab::AVATARS);
    switch (tab)
    {
    case Tab::TILES: {
        const std::string_view name = Data::TileSetList()[number];
        tileset1->SetPicture(TilePicture(name, TILE_PREVIEWS[0]));
        tileset2->SetPicture(TilePicture(name, TILE_PREVIEWS[1]));
        tileset3->SetPicture(TilePicture(name, TILE_PREVIEWS[2]));
        Localizator::Show(*unlockedText, LocalizationKey::unlock_tile);
        break;
    }
    case Tab::BACKGROUNDS:
        background->SetPicture(BackgroundManager::Instance()->GetBackground(number));
        Localizator::Show(*unlockedText, LocalizationKey::unlock_background);
        break;
    case Tab::AVATARS:
        avatar->SetPicture(AvatarManager::Instance()->GetAvatar(number));
        Localizator::Show(*unlockedText, LocalizationKey::unlock_avatar);
        break;
    }

    DefaultPopupWindow::OpenWindow();
    // A scale-in still running from an earlier item would set the board to full size in the middle
    // of the new one.
    m_scaleIn.Stop();
    m_scaleIn = StartRoutine(ScaleIn());
}

Routine UnlockItemWindow::ScaleIn()
{
    board->SetScale(0);
    board->ScaleTo(1, UNLOCK_SCALE_UP_DURATION);
    co_await Seconds(UNLOCK_SCALE_UP_DURATION);
    // Whatever stopped every tween of the scene meanwhile, the window ends whole.
    board->SetScale(1);
    co_await Seconds(UNLOCK_SCALE_UP_DURATION);
}

Routine UnlockItemWindow::AnimateClose()
{
    board->ScaleTo(0.5f, UNLOCK_SCALE_DOWN_DURATION);
    co_await Seconds(UNLOCK_SCALE_DOWN_DURATION);
    CloseWindow();
}

void UnlockItemWindow::UseItem(Tab tab, int number)
{
    switch (tab)
    {
    case Tab::AVATARS:
        AvatarManager::Instance()->SetSelectedAvatar(number);
        // The choice is already made, so an avatar picker open underneath has nothing left to ask.
        if (Data::UiManager && Data::UiManager->IsOpen(WindowType::SelectAvatar))
            Data::UiManager->CloseWindow(WindowType::SelectAvatar);
        break;
    case Tab::BACKGROUNDS: {
        const std::string id = BackgroundManager::IdOf(number);
        Data::SetBackgroundId(id);
        Log::Info("{} is used as a new bg", id);
        // The saved id alone doesn't change what is on screen, so the menu and the level's UI are
        // each told to redraw if they are present.
        if (Zelmor_Main::Instance())
            Zelmor_Main::Instance()->SetBackground();
        if (Data::UiManager)
            Data::UiManager->SetBackground(BackgroundManager::Instance()->GetBackground(number));
        break;
    }
    case Tab::TILES: {
        // The chosen tile set is recorded under its lower-case name, whatever the case in the
        // list.
        const std::string name = LowerCase(Data::TileSetList()[number]);
        Zelmor_CustomItem::SetTileSetChosen(name, true);
        Log::Info("{} is used as a tileset", name);
        break;
    }
    }
}
} // namespace Zelmor::Glinterra
