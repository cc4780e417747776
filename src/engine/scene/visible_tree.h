// Walks the objects that are on show and lists them in drawing order, with where each one lies.
#pragma once

#include "engine/scene/object.h"

class Stage;

class VisibleTree
{
public:
    struct Item
    {
        Graphic* graphic;
        TouchTarget* touchTarget;
        Transform transform;
        Rect rect;
        /// In global positions.
        Rect clip;
        float opacity;
        float rasterScale;
        int sortingOrder;
        int treeOrder;
    };

    /// The live graphics and touch targets, the hindmost first. Valid until the tree changes or the next call.
    const std::vector<Item>& Collect(const Stage& stage);

    /// The foremost of the collected touch targets under a global point, or null. What is wholly faded out takes no
    /// touch.
    TouchTarget* TargetAt(Vec2 point) const;

private:
    void Visit(const Object& object, const Item& parent);

    std::vector<Item> m_items;
};
