// Reads and writes values and arrays of five kinds, choosing the store's entry type by the kind.
#pragma once

#include "engine/base/geometry.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace PreferenceUtils
{
template <typename T>
concept Storable = std::same_as<T, std::string> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, Vec3>;

/// A stored vector or array that can't be parsed throws.
class GenericPreferences
{
public:
    template <Storable T>
    static T Get(std::string_view key, const T& defaultValue);
    template <Storable T>
    static void Set(std::string_view key, const T& value);

    template <Storable T>
    static std::vector<T> Get(std::string_view key, const std::vector<T>& defaultValues);
    template <Storable T>
    static void Set(std::string_view key, const std::vector<T>& values);

    /// The form that an array is stored in: {"values":["8","9","10"]}.
    template <Storable T>
    static std::string ToJsonFromArray(const std::vector<T>& values);
    /// The form of one element. A vector keeps two decimals: "(1.00, -2.50, 0.00)".
    template <Storable T>
    static std::string ToText(const T& value);

    static Vec3 StringToVector3(std::string_view sVector);
};
} // namespace PreferenceUtils
