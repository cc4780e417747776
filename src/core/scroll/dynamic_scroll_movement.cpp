/*
 * Moves the content of a recycling list and keeps it within bounds. OnScroll measures the movement
 * and applies the limits, and only if none is reached does it update the centred item and recycle
 * those that have left the viewport. MoveToIndex and GoToIndex share PrepareMove, which works out
 * the content's coordinate for an index; the one glides there and the other jumps. Towards the
 * list's end the content's y grows in a vertical list, while x falls in a horizontal one.
 */
#include "core/scroll/dynamic_scroll_base.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dynamicscroll
{
namespace
{
constexpr float CONTENT_OFFSET_FIXER_LIMIT = 1000;
/// How far past the viewport an item of a horizontal list goes before it is recycled, as a part of its width.
constexpr float HORIZONTAL_MARGIN = 0.1f;
} // namespace

void DynamicScrollBase::OnScroll()
{
    const Vec2 position = m_scrollRect->ContentPosition();
    const Vec2 movement = position - std::exchange(m_lastPos, position);
    OnDragEvent.Raise(movement);

    m_lastInvalidDirections = LimitScroll();
    if (m_lastInvalidDirections != ScrollDirection::NONE)
    {
        m_scrollRect->needElasticReturn = true;
        return;
    }
    if (m_isDragging)
        m_scrollRect->needElasticReturn = false;

    RefreshCentralizedObject();
    // The recycling methods dereference Highest and Lowest, so they need an item in use. A long
    // step can carry several items out, hence the loop; it ends when none has left or the list has
    // no further entry.
    bool recycled = !ItemsInUse().empty();
    while (recycled)
        recycled = m_isHorizontal ? RecycleHorizontally(movement.x) : RecycleVertically(movement.y);
}

bool DynamicScrollBase::RecycleVertically(float movement)
{
    ScrollItem& top = *Highest();
    ScrollItem& bottom = *Lowest();
    const Vec2 topPosition = top.ItemRect().Position();
    const Vec2 bottomPosition = bottom.ItemRect().Position();
    // Read before Refill: with one item in use, top and bottom are the same object, and refilling
    // may change its height.
    const float bottomHeight = bottom.CurrentHeight();
    const float scrolled = m_scrollRect->ContentPosition().y;
    const float halfView = ViewSize().y / 2;

    ScrollItem* item = nullptr;
    // The item's lower edge must clear the view's top. In a view of 300, an item 100 high at y 85
    // with the content at 120 gives 85 + 120 - 50 = 155, which is above 150, so it moves below the
    // bottom item.
    if (movement > 0 && topPosition.y + scrolled - top.CurrentHeight() / 2 > halfView)
    {
        item = Refill(top, bottom.CurrentIndex() + 1);
        if (item)
            item->ItemRect().SetPosition(bottomPosition - Vec2{0, bottomHeight + spacing}).MoveToFront();
    }
    else if (movement < 0 && bottomPosition.y + scrolled + bottomHeight / 2 < -halfView)
    {
        item = Refill(bottom, top.CurrentIndex() - 1);
        if (item)
            item->ItemRect().SetPosition(topPosition + Vec2{0, item->CurrentHeight() + spacing}).MoveToBack();
    }
    return item != nullptr;
}

bool DynamicScrollBase::RecycleHorizontally(float movement)
{
    ScrollItem& right = *Highest();
    ScrollItem& left = *Lowest();
    const Vec2 rightPosition = right.ItemRect().Position();
    const Vec2 leftPosition = left.ItemRect().Position();
    const float leftWidth = left.CurrentWidth();
    const float scrolled = m_scrollRect->ContentPosition().x;
    const float viewWidth = ViewSize().x;

    // The directions are opposite to the vertical list's: a positive movement brings in the entry
    // before the left item, a negative one the entry after the right item.
    ScrollItem* item = nullptr;
    if (movement > 0 && rightPosition.x + scrolled > viewWidth + HORIZONTAL_MARGIN * right.CurrentWidth())
    {
        item = Refill(right, left.CurrentIndex() - 1);
        if (item)
            item->ItemRect().SetPosition(leftPosition - Vec2{leftWidth + spacing, 0}).MoveToBack();
    }
    else if (movement < 0 && leftPosition.x + scrolled + leftWidth / 2 < -viewWidth / 2 - HORIZONTAL_MARGIN * leftWidth)
    {
        item = Refill(left, right.CurrentIndex() + 1);
        if (item)
            item->ItemRect().SetPosition(rightPosition + Vec2{item->CurrentWidth() + spacing, 0}).MoveToBack();
    }
    return item != nullptr;
}

ScrollItem* DynamicScrollBase::Refill(ScrollItem& item, int index)
{
    // Tested before the release, so that at either end of the list the item stays in use where it
    // is.
    if (index < 0 || index >= Count())
        return nullptr;
    // Released first, so that the pool has an item to give even when it may not create more.
    item.OnRelease();
    ScrollItem* collected = CollectItem();
    Fill(*collected, index);
    return collected;
}

ScrollDirection DynamicScrollBase::LimitScroll()
{
    const ScrollItem* top = Highest();
    const ScrollItem* bottom = Lowest();
    if (m_isHorizontal || !top)
        return ScrollDirection::NONE;

    const bool isPastStart = top->CurrentIndex() == 0 && m_scrollRect->ContentPosition().y + spacing < 0;
    if (isPastStart)
        StopAt({m_scrollRect->ContentPosition().x, -spacing});

    // Read again, as StopAt may have moved the content.
    const Vec2 position = m_scrollRect->ContentPosition();
    const float bottomEdge = bottom->ItemRect().Position().y + position.y - bottom->CurrentHeight() / 2 - spacing;
    // A positive gap is space shown past the last item and its spacing. In a view of 300, an item
    // 100 high at y -500, with spacing 15 and the content at 440, has its edge at -125; the gap is
    // 25, so the content belongs at 415.
    const float gap = bottomEdge + ViewSize().y / 2;
    if (bottom->CurrentIndex() != Count() - 1 || gap <= 0)
        return isPastStart ? ScrollDirection::DOWN : ScrollDirection::NONE;

    m_scrollRect->clampedPosition = position - Vec2{0, gap};
    StopAt(m_scrollRect->clampedPosition);
    return isPastStart ? ScrollDirection::UP | ScrollDirection::DOWN : ScrollDirection::UP;
}

void DynamicScrollBase::StopAt(Vec2 limit)
{
    m_forceMoveTween.Kill();
    if (m_scrollRect->realMovementType != MovementType::Clamped)
        return;

    // Disabling the view also takes the content out of the player's hand.
    m_scrollRect->StopMovement();
    m_scrollRect->SetEnabled(false);
    m_scrollRect->content->SetPosition(limit);
    m_scrollRect->SetEnabled(true);
}

bool DynamicScrollBase::CanMove(ScrollDirection directions) const
{
    // After UP was blocked, asking for UP | DOWN gives false, and DOWN alone gives true. NONE has
    // a bit of its own, which is masked out, or asking a free list about NONE would give false.
    const unsigned blocked = static_cast<unsigned>(directions) & static_cast<unsigned>(m_lastInvalidDirections);
    return (blocked & ~static_cast<unsigned>(ScrollDirection::NONE)) == 0;
}

void DynamicScrollBase::MoveToIndex(int index, std::optional<float> totalTime, std::optional<float> timePerElement)
{
    CheckMoveIndex(index);
    if (!totalTime && !timePerElement)
        throw std::invalid_argument("Either send totalTime or timePerElement to make MoveToIndex work.");

    index = std::max(index, 0);
    m_forceMoveTween.Kill();
    const float target = PrepareMove(index);
    // The distance counts entries: from 3 to 8 at 0.1 each takes 0.5. With no centred item it is
    // 0. If both times are given, totalTime wins.
    const int distance = m_centralizedObject ? std::abs(m_centralizedObject->CurrentIndex() - index) : 0;
    const float duration = totalTime ? *totalTime : *timePerElement * static_cast<float>(distance);

    m_forceMoveTween = Tweens::Start(*this, duration, [this, target]() -> Tweens::Apply {
        const float start = Along(m_scrollRect->ContentPosition());
        return [this, start, target](float progress) { SetContentCoordinate(Lerp(start, target, progress)); };
    });
    m_forceMoveTween.SetEase(Ease::OutQuint);
}

void DynamicScrollBase::GoToIndex(int index)
{
    CheckMoveIndex(index);
    SetContentCoordinate(PrepareMove(std::max(index, 0)));
}

void DynamicScrollBase::CheckMoveIndex(int index) const
{
    if (index >= Count())
        throw std::out_of_range(fmt::format("Invalid index to move: {}", index));
}

float DynamicScrollBase::PrepareMove(int index)
{
    m_scrollRect->StopMovement();
    m_scrollRect->needElasticReturn = false;

    // Nothing would bring back a list that fits its viewport, since its view is disabled.
    const auto items = ItemsInUse();
    if (items.empty() || !m_scrollRect->IsEnabled())
        return 0;

    // Every item is taken to be as long as this one. Length 100, spacing 15 and a view of 300 put
    // index 4 at 460 - 150 + 50 = 360, or at -360 in a horizontal list.
    const float length = LengthOf(*items.front());
    const float distance = (length + spacing) * static_cast<float>(index) - Along(ViewSize()) / 2 + length / 2;
    return m_isHorizontal ? -distance : distance;
}

void DynamicScrollBase::SetContentCoordinate(float coordinate)
{
    const Vec2 position = m_scrollRect->ContentPosition();
    m_scrollRect->content->SetPosition(m_isHorizontal ? Vec2{coordinate, position.y} : Vec2{position.x, coordinate});
}

void DynamicScrollBase::ApplyOffsetIfNeeded()
{
    const float coordinate = Along(m_scrollRect->ContentPosition());
    if (std::abs(coordinate) <= CONTENT_OFFSET_FIXER_LIMIT)
        return;

    // From 1200 the content goes to 200 and the items move 1000 the other way, so the sums that
    // give their places on screen stay the same. One call takes off a single 1000: 2500 becomes
    // 1500.
    const float shift = std::copysign(CONTENT_OFFSET_FIXER_LIMIT, coordinate);
    SetContentCoordinate(coordinate - shift);
    for (ScrollItem* item : PooledItems())
        item->ItemRect().SetPosition(item->ItemRect().Position() + (m_isHorizontal ? Vec2{shift, 0} : Vec2{0, shift}));
}
} // namespace dynamicscroll
