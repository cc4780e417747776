// A named value that goes with an analytics event.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform
{
struct EventParameter
{
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;
} // namespace platform
