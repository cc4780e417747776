// A dictionary whose stored form is two parallel lists.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Zelmor::Glinterra
{
template <typename TKey, typename TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue>
{
public:
    /// Writes the pairs into the two lists.
    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this)
        {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Replaces the pairs with those of the two lists. Throws std::invalid_argument when their lengths differ, and at
    /// the first key that is repeated.
    void OnAfterDeserialize()
    {
        this->clear();
        if (keys.size() != values.size())
            throw std::invalid_argument(fmt::format("there are {0} keys and {1} values after deserialization. Make "
                                                    "sure that both key and value types are serializable.",
                                                    keys.size(), values.size()));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values[i]).second)
                throw std::invalid_argument(fmt::format("the key at index {} is already in the dictionary", i));
    }

    // Not kept in step with the dictionary: only the two operations above carry changes across.
    std::vector<TKey> keys;
    std::vector<TValue> values;
};
} // namespace Zelmor::Glinterra
