// Shows or hides a part of the tree, and can give it a place of its own in the drawing order.
#pragma once

#include "engine/scene/component.h"

/// A disabled canvas is hidden: all below it stays active, but draws nothing and takes no input. Higher orders are
/// drawn later and touched first; what is under no sorting canvas has order 0.
class Canvas final : public Component
{
public:
    /// Sorted with whatever it lies in.
    Canvas() = default;
    explicit Canvas(int sortingOrder) : m_sortingOrder(sortingOrder), m_overrideSorting(true) {}

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }

    /// Raised when it comes into view, by being enabled or by its object being activated.
    Event<> shown;
    Event<> hidden;

private:
    void OnEnable() override { shown.Raise(); }
    void OnDisable() override { hidden.Raise(); }

    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};
