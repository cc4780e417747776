// Components that arrange their object's active children. A child's own Position then counts from its slot.
#pragma once

#include "engine/graphics/text.h"
#include "engine/scene/component.h"

class Layout : public Component
{
public:
    /// Arranges everything now. Whatever reads an object's size or global position does so first.
    static void Update();

    /// Has it measured and arranged again, for a change that the engine can't see. It may be called from Arrange.
    void Refresh() { Owner().InvalidateLayout(); }

    Insets padding;

protected:
    /// Sizes the object from its children. Runs for children before their parents.
    virtual void Measure() = 0;
    /// Runs for parents before their children.
    virtual void Arrange() = 0;

    Rect InnerRect() const;
    /// For Measure: the object's size as SetSize takes it.
    Vec2& MeasuredSize() { return Owner().m_sizeDelta; }

private:
    friend class Object;

    static void Invalidate(Object& tree);
    static void MeasureTree(Object& tree);
    static void ArrangeTree(Object& tree);

    // Its fields are filled in after it is added, maybe after a first arrangement.
    void OnCreate() override { Refresh(); }
};

enum class Axis
{
    Horizontal,
    Vertical,
};

/// A row from the left or a column from the top. Across the axis a child is placed by its own anchors.
class Stack final : public Layout
{
public:
    explicit Stack(Axis direction, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    /// Where the children stand when there is room to spare.
    Align align = Align::Centre;
    /// The object takes its children's total size along the axis, or its largest child's size across it.
    bool fitAlong = false;
    bool fitAcross = false;

private:
    void Measure() override;
    void Arrange() override;
    float ContentLength() const;
};

/// Rows of equal cells from the top, each row centred, with a child in the middle of each cell. It sizes its object.
class Grid final : public Layout
{
public:
    Grid(int columnCount, Vec2 cell, Vec2 gap = {}) : columns(columnCount), cellSize(cell), spacing(gap) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

private:
    void Measure() override;
    void Arrange() override;
    int CellCount() const;
};
