/*
 * Places the items of a recycling list and keeps track of the centred one. Attach must come first,
 * since the other methods work through the view that it stores; LayOutFirstItems then fills up to
 * three items. Items are placed relative to the viewport's centre, and the content's own position
 * is added to that to get the place on screen. RefreshPosition repacks the items, and ToggleScroll
 * switches the view off when they fit into it.
 */
#include "core/scroll/dynamic_scroll_base.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dynamicscroll
{
namespace
{
constexpr int FIRST_ITEM_COUNT = 3;
constexpr float CENTRALIZE_DURATION = 0.2f;
} // namespace

void DynamicScrollBase::Attach(DynamicScrollRect& scrollRect)
{
    m_scrollRect = scrollRect;
    // A view with both directions on is treated as vertical.
    m_isHorizontal = scrollRect.horizontal && !scrollRect.vertical;
    // The view's own type is set aside for StopAt, and the view is left to move freely, because
    // the list applies the limits itself. A second Attach to the same view would set aside
    // Unrestricted, unless the type was set anew.
    scrollRect.realMovementType = std::exchange(scrollRect.movementType, MovementType::Unrestricted);

    scrollRect.valueChanged.Subscribe(*this, [this] { OnScroll(); });
    scrollRect.onWheel.Subscribe(*this, [this] { m_forceMoveTween.Kill(); });
    scrollRect.onBeginDrag.Subscribe(*this, [this](const Pointer& pointer) {
        m_isDragging = true;
        m_forceMoveTween.Kill();
        OnBeginDragEvent.Raise(pointer);
    });
    scrollRect.onEndDrag.Subscribe(*this, [this](const Pointer& pointer) {
        m_isDragging = false;
        OnEndDragEvent.Raise(pointer);
    });
    m_viewLength = Along(ViewSize());
    Scenes::StageResized().Subscribe(*this, &DynamicScrollBase::FitToView);
    scrollRect.onStopMoving.Subscribe(*this, [this] {
        if (centralizeOnStop && m_centralizedObject)
            MoveToIndex(m_centralizedObject->CurrentIndex(), CENTRALIZE_DURATION);
    });

    // The list places its items itself.
    if (auto* layout = scrollRect.content->Find<Layout>())
        layout->SetEnabled(false);
}

void DynamicScrollBase::LayOutFirstItems(int startIndex)
{
    CreateList(startIndex);
    for (ScrollItem* item : PooledItems())
    {
        // The item may outlive the list, so the action holds a handle and tests it.
        item->SetRefreshListAction([list = Handle(*this)] {
            if (list)
                list->RefreshPosition();
        });
        item->OnObjectIsNotCentralized();
    }
    RefreshCentralizedObject();
    m_scrollRect->content->Stretch();

    if (m_scrollRect->horizontal && m_scrollRect->vertical)
    {
        Log::Error("DynamicScroll doesn't support scrolling in both directions, please choose one direction "
                   "(horizontal or vertical)");
        OnScroll();
    }
}

void DynamicScrollBase::Clear(bool resetContentPosition)
{
    m_scrollRect->StopMovement();
    for (ScrollItem* item : ItemsInUse())
        item->OnRelease();
    const float start = resetContentPosition ? spacing : 0;
    m_scrollRect->content->SetPosition(m_isHorizontal ? Vec2{start, 0} : Vec2{0, start});
}

void DynamicScrollBase::CreateList(int startIndex)
{
    const int amount = std::min(FIRST_ITEM_COUNT, Count());
    // Starts one entry before the wanted one, within the list: of 10 entries, index 5 gives 4 to
    // 6, 9 gives 7 to 9, and -1 gives 0 to 2. An empty list gives 0 and places nothing.
    const int first = std::clamp(std::max(startIndex, 0) - 1, 0, Count() - amount);
    for (int index = first; index < first + amount; ++index)
        InitializeObj(index);
    ToggleScroll(static_cast<float>(amount) * m_itemLength.value_or(0) > Along(ViewSize()));
}

void DynamicScrollBase::InitializeObj(int index)
{
    ScrollItem* item = CollectItem();
    if (!item)
        return;
    // Measured before Fill, which may resize the item, and kept for later placements.
    if (!m_itemLength)
        m_itemLength = LengthOf(*item);
    Fill(*item, index);

    // With a length of 100, spacing 15 and a view of 300, index 2 lies 265 from the start and 115
    // past the centre: x is 115, or y is -115 in a vertical list.
    const float fromStart = static_cast<float>(index) * *m_itemLength + LengthOf(*item) / 2 + spacing;
    const float fromCentre = fromStart - Along(ViewSize()) / 2;
    item->ItemRect().SetPosition(m_isHorizontal ? Vec2{fromCentre, 0} : Vec2{0, -fromCentre});
}

// The items stand where they would have been placed in a view of the new length, and the content moves the other
// way, so that nothing moves on screen; then the view returns within its new limits as from a drag past them.
void DynamicScrollBase::FitToView()
{
    // Growing from 300 to 400 gives a shift of 50: in a vertical list the items go up by 50 and
    // the content down by 50. The new length is stored even when the method returns early.
    const float before = std::exchange(m_viewLength, Along(ViewSize()));
    const std::vector<ScrollItem*> items = ItemsInUse();
    if (before == m_viewLength || items.empty())
        return;
    const float shift = (m_viewLength - before) / 2;
    const Vec2 along = m_isHorizontal ? Vec2{-shift, 0} : Vec2{0, shift};
    for (ScrollItem* item : items)
        item->ItemRect().SetPosition(item->ItemRect().Position() + along);
    m_scrollRect->content->SetPosition(m_scrollRect->ContentPosition() - along);
    // Otherwise OnScroll would take this shift for scrolling and could recycle items because of
    // it.
    m_lastPos = m_scrollRect->ContentPosition();
    // The limits that it was returning to are those of the old length.
    m_scrollRect->needElasticReturn = false;
    RefreshPosition();
    OnScroll();
}

void DynamicScrollBase::ToggleScroll(bool active)
{
    m_scrollRect->SetEnabled(active);
    m_scrollRect->viewport->SetPivot(Anchor::CENTRE).Stretch();
    // A view that is switched off can't be scrolled back, so the content is returned to its origin
    // here.
    if (!active)
        m_scrollRect->content->SetPosition({});
}

void DynamicScrollBase::RefreshPosition()
{
    std::vector<ScrollItem*> items = ItemsInUse();
    // Recycling leaves the pool's order unrelated to the list's, and each item is placed from the
    // one before it. The item with the lowest index keeps its place as the anchor.
    std::ranges::sort(items, {}, &ScrollItem::CurrentIndex);

    float total = 0;
    const ScrollItem* previous = nullptr;
    for (ScrollItem* item : items)
    {
        if (previous)
        {
            const Vec2 own = item->ItemRect().Position();
            const Vec2 before = previous->ItemRect().Position();
            const float step = LengthOf(*previous) + spacing;
            item->ItemRect().SetPosition(m_isHorizontal ? Vec2{before.x + step, own.y} : Vec2{own.x, before.y - step});
        }
        total += LengthOf(*item);
        previous = item;
    }

    ToggleScroll(total > Along(ViewSize()));
    RefreshCentralizedObject();
    LimitScroll();
}

std::vector<ScrollItem*> DynamicScrollBase::ItemsInUse() const
{
    std::vector<ScrollItem*> items = PooledItems();
    std::erase_if(items, [](const ScrollItem* item) { return !item->IsUsing(); });
    return items;
}

ScrollItem* DynamicScrollBase::Highest() const
{
    const auto items = ItemsInUse();
    const auto coordinate = [this](const ScrollItem* item) { return Along(item->ItemRect().Position()); };
    return items.empty() ? nullptr : std::ranges::max(items, {}, coordinate);
}

ScrollItem* DynamicScrollBase::Lowest() const
{
    const auto items = ItemsInUse();
    const auto coordinate = [this](const ScrollItem* item) { return Along(item->ItemRect().Position()); };
    return items.empty() ? nullptr : std::ranges::min(items, {}, coordinate);
}

ScrollItem* DynamicScrollBase::FindCentralized()
{
    const auto magnitude = [](Vec2 vector) { return Vec2{std::abs(vector.x), std::abs(vector.y)}; };

    ScrollItem* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::max();
    for (ScrollItem* item : ItemsInUse())
    {
        const Vec2 position = magnitude(item->ItemRect().Position()) - magnitude(m_scrollRect->ContentPosition()) +
                              Vec2{item->CurrentWidth(), item->CurrentHeight()} / 2;
        const Vec2 distance = magnitude(position - ViewSize() / 2);
        // The search also hands each item in use its place and distance, so it is more than a
        // look-up.
        item->SetPositionInViewport(position, distance);
        if (Along(distance) <= leastDistance)
        {
            leastDistance = Along(distance);
            nearest = item;
        }
    }
    return nearest;
}

void DynamicScrollBase::RefreshCentralizedObject()
{
    ScrollItem* nearest = FindCentralized();
    if (m_centralizedObject == nearest)
        return;
    // Only a change is announced, first to the old item and then to the new one. The old item may
    // be gone by now, hence the test.
    if (m_centralizedObject)
        m_centralizedObject->OnObjectIsNotCentralized();
    if (nearest)
        nearest->OnObjectIsCentralized();
    m_centralizedObject = nearest;
}
} // namespace dynamicscroll
