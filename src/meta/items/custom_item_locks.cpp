/*
 * Keeps two stored values for an item: the unlock key, a lasting record that the lock is off, and
 * the locked key, a copy of its present state. UpdateLock refreshes the copy, and UnlockRandomItem
 * draws from these copies without needing the items themselves. The rewarded ad and the random
 * draw both end in StoreUnlock, which writes both keys.
 */
#include "meta/items/custom_item.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/items/background_manager.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
using Tab = Zelmor_CustomItem::Tab;

// What the unlock keys and the locked keys hold.
constexpr int YES = 1;
// Also the fallback for a key that isn't stored: a missing unlock key means not unlocked, and a
// missing locked key keeps the item out of the draw.
constexpr int NO = -1;

constexpr auto UNLOCKED_SET_COUNT_KEY = "premium_tileset_count";
constexpr int COLLECTOR_SET_COUNT = 3;
/// The last background is never a prize: only its own ad unlocks it.
constexpr int PRIZE_BACKGROUND_COUNT = 17;

// The name goes into the stored keys, so after a change to it earlier unlocks would no longer be
// found.
std::string NameOf(Tab tab)
{
    switch (tab)
    {
    case Tab::TILES: return "TILES";
    case Tab::BACKGROUNDS: return "BACKGROUNDS";
    case Tab::AVATARS: return "AVATARS";
    }
    return {};
}

int PrizeCount(Tab tab)
{
    switch (tab)
    {
    // Numbers start at 1 and IdOf uses them as indexes here, so entry 0 is never drawn: with 5
    // sets the numbers are 1 to 4.
    case Tab::TILES: return static_cast<int>(Data::TileSetList().size()) - 1;
    case Tab::BACKGROUNDS: return PRIZE_BACKGROUND_COUNT;
    case Tab::AVATARS: return Data::TOTAL_AVATAR_COUNT;
    }
    return 0;
}

std::string IdOf(Tab tab, int number)
{
    if (tab == Tab::TILES)
        return std::string(Data::TileSetList()[number]);
    return tab == Tab::BACKGROUNDS ? BackgroundManager::IdOf(number) : std::to_string(number);
}

AnalyticsEvent UnlockEventOf(Tab tab)
{
    if (tab == Tab::TILES)
        return AnalyticsEvent::c_rewarded_tileset;
    return tab == Tab::BACKGROUNDS ? AnalyticsEvent::c_rewarded_background : AnalyticsEvent::c_rewarded_avatar;
}
} // namespace

std::string Zelmor_CustomItem::UnlockKey(Tab tab, std::string_view id)
{
    return NameOf(tab).append(id);
}

std::string Zelmor_CustomItem::LockedKey(Tab tab, std::string_view id)
{
    // For avatar 5 the unlock key is "AVATARS5" and this one is "AVATARS5locked".
    return UnlockKey(tab, id) + "locked";
}

bool Zelmor_CustomItem::WasUnlocked(std::string_view unlockKey)
{
    return Data::LoadInt(unlockKey, NO) != NO;
}

void Zelmor_CustomItem::StoreUnlock(Tab tab, std::string_view id)
{
    // Once the unlock key is saved, NotifyTilesetUnlocked would take the set for an old one and
    // not count it.
    if (tab == Tab::TILES)
        NotifyTilesetUnlocked(UnlockKey(tab, id));
    Data::Save(UnlockKey(tab, id), YES);
    Data::Save(LockedKey(tab, id), NO);
}

void Zelmor_CustomItem::NotifyTilesetUnlocked(std::string_view key)
{
    if (WasUnlocked(key))
        return;
    const int count = Data::AddAmount(UNLOCKED_SET_COUNT_KEY, 1);
    AchievementManager::Instance().IncrementAndCheck(Achievement::tile_collector, count, COLLECTOR_SET_COUNT);
}

int Zelmor_CustomItem::UnlockRandomItem(Tab tab)
{
    std::vector<int> pool;
    for (int number = 1; number <= PrizeCount(tab); ++number)
    {
        const std::string id = IdOf(tab, number);
        if (Data::LoadInt(LockedKey(tab, id), NO) != YES)
            continue;
        Log::Info("item locked :{}", id);
        pool.push_back(number);
    }
    if (pool.empty())
        return -1;

    const int number = Random::Shared().Pick(pool);
    const std::string id = IdOf(tab, number);
    Log::Info("SavedValue = {}", UnlockKey(tab, id));
    // This also sets the locked key to NO, so the next draw leaves the item out. An item on screen
    // shows the change only at its next UpdateLock.
    StoreUnlock(tab, id);
    return number;
}

bool Zelmor_CustomItem::IsLocked() const
{
    return locked && !WasUnlocked(UnlockKey(tab, id));
}

void Zelmor_CustomItem::UpdateLockedData() const
{
    Data::Save(LockedKey(tab, id), IsLocked() ? YES : NO);
}

// OnEnable can lead here before OnStart has found m_Button, hence the null check. The first button
// found may also be the switch itself, which must not be hidden once the item is unlocked.
void Zelmor_CustomItem::UpdateLock()
{
    UpdateLockedData();

    const bool isLocked = IsLocked();
    lockImage->SetActive(isLocked);
    Toggle().Owner().SetActive(!isLocked);
    // Once unlocked the switch answers taps, and the unlock button goes rather than lie dead under it.
    if (m_Button && &*m_Button != &Toggle())
        m_Button->Owner().SetActive(isLocked);
    if (!blockerObject)
        return;
    if (isLocked)
        Localizator::Show(*blockerText, LocalizationKey::backgrounds_desc_video);
    blockerObject->SetActive(isLocked);
}

void Zelmor_CustomItem::OnTap()
{
    if (!IsLocked())
        return;
    MyAdManager::Instance()->ShowRewardedAd(*this, [this](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded)
            Unlock();
    });
}

void Zelmor_CustomItem::Unlock()
{
    StoreUnlock(tab, id);
    locked = false;
    UpdateLock();

    const AnalyticsEvent event = UnlockEventOf(tab);
    AnalyticsManager::LogEvent(event);
    // A second event tells which item it was: the first event's name with the id, such as "bg7",
    // on its end.
    AnalyticsManager::LogEvent(std::string(EventName(event)) + id);
}
} // namespace Zelmor::Glinterra
