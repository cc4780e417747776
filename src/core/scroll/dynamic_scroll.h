// Shows a long list with three item objects: one that leaves the viewport is refilled and enters at the other side.
#pragma once

#include "core/pooling/pooling.h"
#include "core/scroll/dynamic_scroll_base.h"

#include <stdexcept>

namespace dynamicscroll
{
/// `Item` derives from DynamicScrollObject<T>. Two items must cover the viewport, or a gap shows while scrolling.
template <typename T, typename Item>
class DynamicScroll final : public DynamicScrollBase
{
public:
    /// Places the items around `startIndex` but leaves the content at the list's start: follow it with a move.
    /// Throws, with nothing changed, for a missing view or template and for an index past the end.
    void Initiate(const Handle<DynamicScrollRect>& scrollRect, std::vector<T> infoList, int startIndex,
                  Template<Item> objReference, bool createMoreIfNeeded = true, std::optional<int> forceAmount = {})
    {
        if (!scrollRect)
            throw std::invalid_argument("The list has no scroll view");
        if (!objReference)
            throw std::invalid_argument("The list has no item template");
        if (startIndex >= std::ssize(infoList))
            throw std::out_of_range("Invalid index: " + std::to_string(startIndex));

        m_infoList = std::move(infoList);
        Attach(*scrollRect);
        objectPool.createMoreIfNeeded = createMoreIfNeeded;
        objectPool.Initialize(forceAmount.value_or(0), std::move(objReference), *scrollRect->content, false);
        LayOutFirstItems(startIndex);
    }

    /// A `startIndex` of -1 stands for the top item's.
    void ChangeList(std::vector<T> infoList, int startIndex = -1, bool resetContentPosition = false)
    {
        if (const Item* top = GetHighest(); top && startIndex == -1)
            startIndex = top->CurrentIndex();
        Clear(resetContentPosition);
        m_infoList = std::move(infoList);
        CreateList(startIndex);
    }

    const std::vector<T>& RawDataList() const { return m_infoList; }
    /// As of the last scroll step; GetCentralizedObject looks afresh.
    Item* CentralizedObject() const { return static_cast<Item*>(m_centralizedObject.Get()); }
    Item* GetCentralizedObject() { return static_cast<Item*>(FindCentralized()); }
    Item* GetHighest() const { return static_cast<Item*>(Highest()); }
    Item* GetLowest() const { return static_cast<Item*>(Lowest()); }

    pooling::Pooling<Item> objectPool;

private:
    int Count() const override { return static_cast<int>(m_infoList.size()); }
    ScrollItem* CollectItem() override { return objectPool.Collect(); }

    void Fill(ScrollItem& item, int index) override
    {
        static_cast<DynamicScrollObject<T>&>(item).UpdateScrollObject(m_infoList[index], index);
    }

    std::vector<ScrollItem*> PooledItems() const override
    {
        std::vector<ScrollItem*> items;
        for (const Handle<Item>& item : objectPool.Objects())
            if (item)
                items.push_back(item.Get());
        return items;
    }

    std::vector<T> m_infoList;
};
} // namespace dynamicscroll
