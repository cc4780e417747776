// A record of what the platform was asked to do, for playtest and the tests. The game itself keeps none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::Journal
{
struct Call
{
    std::string service;
    std::string call;
    std::string name;

    bool operator==(const Call&) const = default;
};

/// `Record("firebase", "event", "c_start_level_7")`. Safe on any thread.
void Record(std::string_view service, std::string_view call, std::string_view name = {});

void StartRecording();
/// The calls since the last Take.
std::vector<Call> Take();
} // namespace platform::Journal
