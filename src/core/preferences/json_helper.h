// Reads a bare JSON array into a list.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace PreferenceUtils::JsonHelper
{
/// Throws when the text is not an array of `T`.
template <typename T>
std::vector<T> getJsonArray(std::string_view json)
{
    return nlohmann::json::parse(json).get<std::vector<T>>();
}
} // namespace PreferenceUtils::JsonHelper
