/*
 * Fills the scroll with the map's pages, brings it to the page of the current level, then lets the
 * one-time decorations play again. Pages are listed from the top down but levels count from the
 * bottom up, so the level lookups walk the list backwards.
 */
#include "meta/map/background_scroll.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
void BackgroundScroll::OnStart()
{
    Log::Info("Move to index: {}", GetCurrentIndex());
    StartRoutine(SetUp());
}

Routine BackgroundScroll::SetUp()
{
    if (backgrounds.empty())
        co_return;
    verticalDynamicScroll.spacing = 0;
    const int index = GetCurrentIndex();
    verticalDynamicScroll.Initiate(verticalScroll, backgrounds, index, referenceObject, true);
    verticalDynamicScroll.MoveToIndex(index, SCROLL_DOWN_DURATION);
    verticalScroll->onBeginDrag.Subscribe(*this, [this] { m_movedByPlayer = true; });
    verticalScroll->onWheel.Subscribe(*this, [this] { m_movedByPlayer = true; });
    Scenes::StageResized().Subscribe(*this, &BackgroundScroll::FitToStage);
    co_await EndOfFrame();

    // The 0.6 s wait outlasts the 0.5 s scroll. Cleared sooner, the flags could be set again by
    // pages still passing the middle.
    co_await Seconds(REARM_DELAY);

    for (DynamicScrollBackground* page : verticalDynamicScroll.objectPool.GetAllWithState(true))
        page->SetAnimationPlayed(false);
}

// Until the player moves the map, a window of another shape shows it as a start at that shape would: at the current
// level's page.
void BackgroundScroll::FitToStage()
{
    if (!m_movedByPlayer)
        verticalDynamicScroll.GoToIndex(GetCurrentIndex());
}

int BackgroundScroll::GetCurrentIndex() const
{
    const int slot = DynamicScrollBackground::CurrentSlot(Data::CurrentLevel());
    int total = 0;
    // With three pages of 10 levels, slot 15 passes the bottom page, index 2, at a total of 10 and
    // stops at index 1 with 20. Level 181 is slot 1 again, on the bottom page.
    for (int index = static_cast<int>(backgrounds.size()) - 1; index >= 0; --index)
    {
        total += static_cast<int>(backgrounds[index].levelPositions.size());
        if (total >= slot)
            return index;
    }
    return 0;
}

void BackgroundScroll::SetStartLevels()
{
    // Three pages of 10 levels get 1, 11 and 21 from the bottom up. A page already filled keeps
    // its old numbers until it is filled again.
    int next = 1;
    for (auto page = backgrounds.rbegin(); page != backgrounds.rend(); ++page)
    {
        page->levelStart = next;
        next += static_cast<int>(page->levelPositions.size());
    }
}

void BackgroundScroll::SetAvatar()
{
    for (DynamicScrollBackground* page : verticalDynamicScroll.objectPool.GetAllWithState(true))
        page->SetAvatar();
}
} // namespace Zelmor::Glinterra
