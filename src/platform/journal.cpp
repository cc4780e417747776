/*
 * Collects calls in one list behind a mutex; Record drops them until StartRecording has run, and
 * nothing here turns recording off.
 */
#include "platform/journal.h"

#include <mutex>
#include <utility>

namespace platform::Journal
{
namespace
{
std::mutex mutex;
std::vector<Call> calls;
bool recording = false;
} // namespace

void Record(std::string_view service, std::string_view call, std::string_view name)
{
    const std::lock_guard lock(mutex);
    if (recording)
        calls.push_back({std::string(service), std::string(call), std::string(name)});
}

void StartRecording()
{
    const std::lock_guard lock(mutex);
    recording = true;
}

std::vector<Call> Take()
{
    const std::lock_guard lock(mutex);
    // Emptied under the same lock, so each recorded call is returned exactly once.
    return std::exchange(calls, {});
}
} // namespace platform::Journal
