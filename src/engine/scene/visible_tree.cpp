/*
 * Flattens the scene and kept trees into one list of what can be drawn or touched. Visit hands
 * each object's transform, rectangle, clip, opacity and sorting order down to its children, so an
 * item can be used without its ancestors. TargetAt searches the list of the last Collect, so it
 * knows nothing of later changes.
 */
#include "engine/scene/visible_tree.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace
{
template <typename Role>
Role* IfLive(Role* role)
{
    return role && role->IsLive() ? role : nullptr;
}
} // namespace

const std::vector<VisibleTree::Item>& VisibleTree::Collect(const Stage& stage)
{
    Layout::Update();
    m_items.clear();
    const Item screen{.clip = Rect::Around({}, stage.Size()), .opacity = 1, .rasterScale = 1};
    Visit(stage.SceneRoot(), screen);
    // Visited second, so kept objects lie in front of the scene's at the same sorting order.
    Visit(stage.KeptRoot(), screen);

    const auto order = [](const Item& item) { return std::pair(item.sortingOrder, item.treeOrder); };
    // The tree order settles ties, which the sort alone would not keep: sorting orders 0, 5, 0
    // come out as items 0, 2, 1.
    if (!std::ranges::is_sorted(m_items, {}, order))
        std::ranges::sort(m_items, {}, order);
    return m_items;
}

void VisibleTree::Visit(const Object& object, const Item& parent)
{
    const Canvas* canvas = object.m_canvas;
    // Returning here leaves out the whole subtree.
    if (!object.m_active || object.m_opacity <= 0 || (canvas && !canvas->IsEnabled()))
        return;

    // Uses the rectangle handed down, which saves climbing to the root for every object.
    const Rect frame = object.FrameIn(parent.rect);
    Item item{
        .graphic = IfLive(object.m_graphic),
        .touchTarget = IfLive(object.m_touchTarget),
        .transform = parent.transform * object.TransformIn(frame),
        .rect = object.RectOfSize(object.SizeIn(frame.Size())),
        .clip = parent.clip,
        .opacity = parent.opacity * std::min(object.m_opacity, 1.0f),
        .rasterScale = parent.rasterScale * object.m_rasterScale,
        .sortingOrder = canvas && canvas->OverrideSorting() ? canvas->SortingOrder() : parent.sortingOrder,
        .treeOrder = static_cast<int>(m_items.size()),
    };
    // A rotated object clips to the bounds of its rectangle, not to its slanted edges.
    if (object.m_clipping)
        item.clip = item.clip.Intersection(item.transform.Bounds(item.rect));
    // TargetAt inverts the transforms, so a collapsed one must not enter the list.
    if (item.transform.IsCollapsed() || item.clip.IsEmpty())
        return;

    if (item.graphic || item.touchTarget)
        m_items.push_back(item);
    for (const auto& child : object.m_children)
        Visit(*child, item);
}

TouchTarget* VisibleTree::TargetAt(Vec2 point) const
{
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        if (item->touchTarget && item->clip.Contains(point) &&
            item->touchTarget->Hits(item->transform.Inverse().Apply(point)))
            return item->touchTarget;
    return nullptr;
}
