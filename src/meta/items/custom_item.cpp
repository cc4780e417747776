/*
 * Ties an item's switch to the stored choice in both directions: Set copies the store to the
 * switch, and OnSelectItem writes a change of the switch to the store. Several tile sets can be
 * chosen at a time, with a stored count, while backgrounds and avatars have one choice each, which
 * a new one replaces.
 */
#include "meta/items/custom_item.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/state/data.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/items/avatar_manager.h"
#include "meta/menu/main.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
void Zelmor_CustomItem::OnStart()
{
    Toggle().changed.Subscribe(*this, &Zelmor_CustomItem::OnSelectItem);
    // The button is found before UpdateLock, which shows or hides it. The flag at the end is set
    // last so that a change of the switch during Set can't earn an achievement.
    m_Button = Owner().FindFirst<Button>(Search::InactiveToo);
    m_Button->clicked.Subscribe(*this, &Zelmor_CustomItem::OnTap);
    Set();
    UpdateLock();
    isInitialized = true;
}

Toggle& Zelmor_CustomItem::Toggle()
{
    // Looked up on first use, because OnEnable needs it too, through UpdateLock, and can run
    // before OnStart.
    if (!m_toggle)
        m_toggle = Owner().FindChild("Toggle")->Get<::Toggle>();
    return *m_toggle;
}

bool Zelmor_CustomItem::IsChosen() const
{
    switch (tab)
    {
    case Tab::TILES: return Data::IsTileSetChosen(id);
    case Tab::BACKGROUNDS: return id == Data::BackgroundId();
    case Tab::AVATARS: return id == std::to_string(Data::GetSelectedAvatar());
    }
    return false;
}

void Zelmor_CustomItem::Set()
{
    Toggle().SetOn(IsChosen());
    if (selectedFrame)
        selectedFrame->SetEnabled(Toggle().IsOn());
}

void Zelmor_CustomItem::OnSelectItem(bool on)
{
    if (selectedFrame)
        selectedFrame->SetEnabled(on);

    if (tab == Tab::TILES)
    {
        const bool changed = SetTileSetChosen(id, on);
        if (changed && on && index > 0 && isInitialized)
            AchievementManager::Instance().TryUnlock(Achievement::fresh_look);
    }
    else if (on && tab == Tab::BACKGROUNDS)
    {
        Log::Info("bg{} is selected", id);
        Data::SetBackgroundId(id);
        Zelmor_Main::Instance()->SetBackground();
    }
    else if (on && !IsChosen())
    {
        // Reached only when the stored avatar differs, so switching on the current one doesn't
        // save it again. The id must be a number, or std::stoi throws.
        AvatarManager::Instance()->SetSelectedAvatar(std::stoi(id));
    }
}

int Zelmor_CustomItem::TileSelected()
{
    return std::clamp(Data::CustomTileSelected(), 0, static_cast<int>(Data::TileSetList().size()));
}

void Zelmor_CustomItem::RecountTileSets()
{
    int count = 0;
    for (const std::string_view name : Data::TileSetList())
    {
        if (!Data::IsTileSetChosen(name))
            continue;
        // The first levels only get their preferred set if its key is stored, and a default one has no key yet.
        Data::SetTileSetChosen(name, true);
        ++count;
    }
    Data::Save(Data::ConstStrings::CUSTOM_TILE_SELECTED, count);
}

bool Zelmor_CustomItem::SetTileSetChosen(std::string_view name, bool chosen)
{
    // Compared before the write, which would otherwise hide the change. Choosing a new set at a
    // count of 2 stores 3; choosing it again leaves the count alone.
    const bool changes = chosen != Data::IsTileSetChosen(name);
    Data::SetTileSetChosen(name, chosen);
    if (changes)
        Data::Save(Data::ConstStrings::CUSTOM_TILE_SELECTED, std::max(TileSelected() + (chosen ? 1 : -1), 0));
    return changes;
}
} // namespace Zelmor::Glinterra
