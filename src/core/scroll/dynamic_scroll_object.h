// An item of a recycling list: one object that shows whichever data item it is given.
#pragma once

#include "core/pooling/pooling_object.h"

namespace dynamicscroll
{
/// What the list needs of an item, whatever its data. The object is anchored and pivoted at the centre.
class ScrollItem : public pooling::PoolingObject
{
public:
    Object& ItemRect() const { return Owner(); }
    virtual float CurrentHeight() const { return Owner().Size().y; }
    virtual void SetCurrentHeight(float height) { Owner().SetHeight(height); }
    virtual float CurrentWidth() const { return Owner().Size().x; }
    virtual void SetCurrentWidth(float width) { Owner().SetWidth(width); }

    /// The index of the data item that it shows.
    virtual int CurrentIndex() const { return m_currentIndex; }
    virtual void SetCurrentIndex(int index) { m_currentIndex = index; }
    /// -1, 0 or 1, by index; -1 against none.
    int CompareTo(const ScrollItem* other) const
    {
        return !other || CurrentIndex() < other->CurrentIndex() ? -1 : CurrentIndex() > other->CurrentIndex() ? 1 : 0;
    }

    virtual void Reset() {}
    virtual void SetRefreshListAction(std::function<void()> action) { refreshListAction = std::move(action); }

    Vec2 PositionInViewport() const { return m_positionInViewport; }
    Vec2 DistanceFromCenter() const { return m_distanceFromCenter; }
    virtual void SetPositionInViewport(Vec2 position, Vec2 distanceFromCenter)
    {
        m_positionInViewport = position;
        m_distanceFromCenter = distanceFromCenter;
    }

    bool IsCentralized() const { return m_isCentralized; }
    virtual void OnObjectIsCentralized() { m_isCentralized = true; }
    virtual void OnObjectIsNotCentralized() { m_isCentralized = false; }

protected:
    /// Has the list pack its items again; call it after changing size. Empty until the list is set up.
    std::function<void()> refreshListAction;

private:
    int m_currentIndex = 0;
    bool m_isCentralized = false;
    Vec2 m_positionInViewport;
    Vec2 m_distanceFromCenter;
};

template <typename T>
class DynamicScrollObject : public ScrollItem
{
public:
    /// An override calls this, and shows the item.
    virtual void UpdateScrollObject([[maybe_unused]] const T& item, int index)
    {
        SetCurrentIndex(index);
        OnObjectIsNotCentralized();
    }
};
} // namespace dynamicscroll
