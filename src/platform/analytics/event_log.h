// A file of JSON lines that never grows beyond a limit.
#pragma once

#include "platform/analytics/event_parameter.h"

namespace platform
{
/// When the file is full it becomes "<file>.1", in place of the one before, and a new file is begun.
class EventLog
{
public:
    static constexpr std::uintmax_t DEFAULT_SIZE_LIMIT = 256 * 1024;

    explicit EventLog(std::string path, std::uintmax_t sizeLimit = DEFAULT_SIZE_LIMIT);

    /// A file that can't be written costs one warning, and the line.
    void Append(const std::string& name, const EventParameters& parameters = {});

private:
    void MakeRoom(std::uintmax_t bytes) const;

    std::string m_path;
    std::uintmax_t m_sizeLimit;
    bool m_hasWarned = false;
};
} // namespace platform
