// The part of a recycling list that doesn't depend on its data: layout, recycling, limits and moves.
#pragma once

#include "core/scroll/dynamic_scroll_object.h"
#include "core/scroll/dynamic_scroll_rect.h"

namespace dynamicscroll
{
/// Flags for the ways in which the content may not move on: UP at the list's end, DOWN at its start.
enum class ScrollDirection : unsigned
{
    NONE = 1,
    LEFT = 2,
    RIGHT = 4,
    UP = 8,
    DOWN = 16,
};

constexpr ScrollDirection operator|(ScrollDirection a, ScrollDirection b)
{
    return static_cast<ScrollDirection>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class DynamicScrollBase : public Tracked
{
public:
    /// Brings the item to the centre, in `totalTime` if that is given. Throws for an index past the end.
    void MoveToIndex(int index, std::optional<float> totalTime, std::optional<float> timePerElement = {});
    void GoToIndex(int index);
    /// Packs the items in use one after another again.
    void RefreshPosition();
    bool CanMove(ScrollDirection directions) const;
    /// Keeps the coordinates of a long list small, without moving anything on screen.
    void ApplyOffsetIfNeeded();

    const Handle<DynamicScrollRect>& ScrollRect() const { return m_scrollRect; }

    float spacing = 15;
    bool centralizeOnStop = false;
    /// Raised with the content's movement in each step.
    Event<Vec2> OnDragEvent;
    Event<Pointer> OnBeginDragEvent;
    Event<Pointer> OnEndDragEvent;

protected:
    virtual int Count() const = 0;
    /// In use or not, in the pool's order.
    virtual std::vector<ScrollItem*> PooledItems() const = 0;
    /// Null when the pool has none to give.
    virtual ScrollItem* CollectItem() = 0;
    virtual void Fill(ScrollItem& item, int index) = 0;

    void Attach(DynamicScrollRect& scrollRect);
    void LayOutFirstItems(int startIndex);
    /// Releases all items and returns the content to its start.
    void Clear(bool resetContentPosition);
    void CreateList(int startIndex);

    /// In a horizontal list these are the right-most and the left-most item.
    ScrollItem* Highest() const;
    ScrollItem* Lowest() const;
    ScrollItem* FindCentralized();

    Handle<ScrollItem> m_centralizedObject;

private:
    void InitializeObj(int index);
    void ToggleScroll(bool active);
    void RefreshCentralizedObject();
    std::vector<ScrollItem*> ItemsInUse() const;
    float Along(Vec2 vector) const { return m_isHorizontal ? vector.x : vector.y; }
    float LengthOf(const ScrollItem& item) const { return m_isHorizontal ? item.CurrentWidth() : item.CurrentHeight(); }
    Vec2 ViewSize() const { return m_scrollRect->viewport->Size(); }

    void OnScroll();
    /// For a window that has taken another shape.
    void FitToView();
    /// Each moves one item that has left the viewport to the other end, and tells whether there was one.
    bool RecycleVertically(float movement);
    bool RecycleHorizontally(float movement);
    ScrollItem* Refill(ScrollItem& item, int index);
    ScrollDirection LimitScroll();
    void StopAt(Vec2 limit);

    void CheckMoveIndex(int index) const;
    /// Stops the view, and gives the content's coordinate that centres the item.
    float PrepareMove(int index);
    void SetContentCoordinate(float coordinate);

    Handle<DynamicScrollRect> m_scrollRect;
    bool m_isHorizontal = false;
    bool m_isDragging = false;
    ScrollDirection m_lastInvalidDirections{};
    Vec2 m_lastPos;
    Tween m_forceMoveTween;
    /// The template's length along the list, known once a copy exists.
    std::optional<float> m_itemLength;
    /// The viewport's length along the list when the items were last placed for it.
    float m_viewLength = 0;
};
} // namespace dynamicscroll
