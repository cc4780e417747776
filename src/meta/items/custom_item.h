// One tile set, background or avatar that the player can choose, and the lock that a rewarded ad takes off it.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;
class Toggle;

namespace Zelmor::Glinterra
{
/// The choice and the lock are in the store; the item only shows them. Its switch is on the child "Toggle", and the
/// first button among its children is what unlocks it.
class Zelmor_CustomItem final : public Component
{
public:
    enum class Tab
    {
        TILES = 0,
        BACKGROUNDS = 1,
        AVATARS = 2,
    };

    /// Returns the unlocked item's number in its catalogue, or -1 when none is locked.
    static int UnlockRandomItem(Tab tab);
    /// Counts a tile set towards the collector's achievement. Call it before storing the set's unlock key.
    static void NotifyTilesetUnlocked(std::string_view key);

    /// How many tile sets are chosen.
    static int TileSelected();
    /// Takes that count afresh from the chosen sets themselves.
    static void RecountTileSets();
    /// Stores the choice and keeps the count in step. Returns whether that changed anything.
    static bool SetTileSetChosen(std::string_view name, bool chosen);

    /// Brings the switch in line with the stored choice.
    void Set();
    bool IsLocked() const;
    void Unlock();
    void UpdateLock();
    /// Stores whether it is locked, for the random unlock, which also runs where there are no items.
    void UpdateLockedData() const;
    ::Toggle& Toggle();

    Tab tab = Tab::TILES;
    /// A tile set's name, a background's id or an avatar's number.
    std::string id;
    /// A tile set's catalogue number.
    int index = 0;
    /// Whether it has to be unlocked at all.
    bool locked = false;
    Handle<Object> lockImage;
    // Optional.
    Handle<Object> blockerObject;
    Widget<Label> blockerText{"blockerText"};
    Handle<Image> selectedFrame;

private:
    static std::string UnlockKey(Tab tab, std::string_view id);
    static std::string LockedKey(Tab tab, std::string_view id);
    static bool WasUnlocked(std::string_view unlockKey);
    /// Takes the lock off for good.
    static void StoreUnlock(Tab tab, std::string_view id);

    void OnEnable() override { UpdateLock(); }
    void OnStart() override;

    bool IsChosen() const;
    void OnSelectItem(bool on);
    void OnTap();

    Handle<::Toggle> m_toggle;
    Handle<Button> m_Button;
    bool isInitialized = false;
};
} // namespace Zelmor::Glinterra
