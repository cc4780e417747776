// Prizes with whole-number weights, drawn by a running sum in the order in which they are listed.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Zelmor::Glinterra
{
template <typename T>
class WeightedTable
{
public:
    using Entry = std::pair<T, int>;

    WeightedTable() = default;
    WeightedTable(std::initializer_list<Entry> entries) : m_entries(entries) {}

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }
    bool Contains(T prize) const
    {
        return std::ranges::any_of(m_entries, [prize](const Entry& entry) { return entry.first == prize; });
    }

    int Total() const
    {
        int total = 0;
        for (const auto& [prize, weight] : m_entries)
            total += weight;
        return total;
    }

    /// The first entry whose running sum reaches the ticket, which runs from 1 to Total().
    std::optional<Entry> At(int ticket) const
    {
        int sum = 0;
        for (const Entry& entry : m_entries)
        {
            sum += entry.second;
            if (sum >= ticket)
                return entry;
        }
        return std::nullopt;
    }

    void Remove(T prize)
    {
        std::erase_if(m_entries, [prize](const Entry& entry) { return entry.first == prize; });
    }

private:
    std::vector<Entry> m_entries;
};
} // namespace Zelmor::Glinterra
