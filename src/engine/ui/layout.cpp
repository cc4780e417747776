/*
 * Sizes and places the children of objects that have a Layout. Invalidate queues a tree, and
 * Update measures it from the leaves up, so that parents add up finished sizes, then arranges it
 * from the top down, so that children are placed in final rectangles. The results go into
 * m_sizeDelta and m_slot.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace
{
std::vector<Handle<Object>> dirtyTrees;
bool updating = false;

float& Along(Vec2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

float Along(const Vec2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

Vec2 TotalOf(const Insets& padding)
{
    return {padding.left + padding.right, padding.top + padding.bottom};
}
} // namespace

void Layout::Invalidate(Object& tree)
{
    if (!std::exchange(tree.m_layoutDirty, true))
        dirtyTrees.emplace_back(tree);
}

void Layout::Update()
{
    // Reading a size during a pass leads back here, and `updating` ends that call at once. The
    // empty test must come first, or the flag would stay set with nothing to do.
    if (dirtyTrees.empty() || std::exchange(updating, true))
        return;
    // By index: a layout that asks for another pass makes the list grow.
    for (std::size_t i = 0; i < dirtyTrees.size(); ++i)
        if (Object* tree = dirtyTrees[i].Get(); tree && tree->m_layoutDirty)
        {
            MeasureTree(*tree);
            ArrangeTree(*tree);
        }
    dirtyTrees.clear();
    updating = false;
}

void Layout::MeasureTree(Object& tree)
{
    for (const auto& child : tree.m_children)
        MeasureTree(*child);
    if (tree.m_layout)
        tree.m_layout->Measure();
}

void Layout::ArrangeTree(Object& tree)
{
    // Cleared before Arrange, so that a Refresh from there can queue the tree again.
    tree.m_layoutDirty = false;
    if (tree.m_layout)
        tree.m_layout->Arrange();
    for (const auto& child : tree.m_children)
        ArrangeTree(*child);
}

Rect Layout::InnerRect() const
{
    const Rect rect = Owner().LocalRect();
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

float Stack::ContentLength() const
{
    // Starts one gap short: three children of 50 with gaps of 10 make 170. Flexible children count
    // as 0, but their gaps count.
    float length = -spacing;
    for (const auto& child : Owner().m_children)
        if (child->IsLaidOut())
            length += (child->m_flex > 0 ? 0 : Along(child->Size(), axis)) + spacing;
    return std::max(length, 0.0f);
}

void Stack::Measure()
{
    if (fitAlong)
        Along(Owner().m_sizeDelta, axis) = ContentLength() + Along(TotalOf(padding), axis);
    if (!fitAcross)
        return;

    const Axis across = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    // Takes m_sizeDelta below, as the full size of a child stretched across would depend on the
    // width sought here.
    float widest = 0;
    for (const auto& child : Owner().m_children)
        if (child->IsLaidOut())
            widest = std::max(widest, Along(child->m_sizeDelta, across));
    Along(Owner().m_sizeDelta, across) = widest + Along(TotalOf(padding), across);
}

void Stack::Arrange()
{
    const Rect inner = InnerRect();
    const float spare = Along(inner.Size(), axis) - ContentLength();
    float shares = 0;
    for (const auto& child : Owner().m_children)
        shares += child->IsLaidOut() ? child->m_flex : 0;

    float distance = shares > 0 ? 0 : spare * static_cast<float>(align) / 2;
    for (const auto& child : Owner().m_children)
    {
        if (!child->IsLaidOut())
            continue;
        // Spare room of 90 is split into 30 and 60 for flexes of 1 and 2. What the anchors already
        // span is taken off, since the size adds it to m_sizeDelta.
        if (child->m_flex > 0)
            Along(child->m_sizeDelta, axis) = std::max(spare, 0.0f) * child->m_flex / shares -
                                              Along(inner.Size() * (child->m_anchorMax - child->m_anchorMin), axis);

        const float length = Along(child->Size(), axis);
        const float lowEdge = axis == Axis::Horizontal ? inner.min.x + distance : inner.max.y - distance - length;
        child->m_slot = {};
        // A length of 40 from 100 with a pivot of 0.5 puts the pivot at 120; the slot is its
        // distance from the anchor.
        Along(child->m_slot, axis) =
            lowEdge + length * Along(child->m_pivot, axis) - Along(child->AnchorIn(inner), axis);
        distance += length + spacing;
    }
}

int Grid::CellCount() const
{
    return static_cast<int>(
        std::ranges::count_if(Owner().m_children, [](const auto& child) { return child->IsLaidOut(); }));
}

void Grid::Measure()
{
    // Rounds up: 7 children in 3 columns need 3 rows. `columns` must not be 0.
    const int rows = (CellCount() + columns - 1) / columns;
    const Vec2 counts{static_cast<float>(columns), static_cast<float>(rows)};
    const Vec2 size = counts * (cellSize + spacing) - spacing + TotalOf(padding);
    // A grid that is stretched across its parent keeps that width.
    const bool stretched = Owner().m_anchorMin.x != Owner().m_anchorMax.x;
    Owner().m_sizeDelta = {stretched ? Owner().m_sizeDelta.x : size.x, size.y};
}

void Grid::Arrange()
{
    const Rect inner = InnerRect();
    const int count = CellCount();
    int index = 0;
    for (const auto& child : Owner().m_children)
    {
        if (!child->IsLaidOut())
            continue;
        const int row = index / columns;
        // The last row may be shorter: the seventh child of 3 columns is alone in its row and gets
        // offset 0, while full rows get -1, 0 and 1.
        const int inRow = std::min(columns, count - row * columns);
        const Vec2 cell{static_cast<float>(index % columns) - static_cast<float>(inRow - 1) / 2,
                        -static_cast<float>(row)};
        const Vec2 middle = inner.At(Anchor::TOP) + cell * (cellSize + spacing) - Vec2{0, cellSize.y / 2};
        // Subtracting the rectangle's own centre puts its middle in the cell, wherever the pivot
        // is.
        child->m_slot = middle - child->LocalRect().Centre() - child->AnchorIn(inner);
        ++index;
    }
}
