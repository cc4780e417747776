#include "platform/analytics/event_log.h"

#include "engine/base/log.h"
#include "engine/time/time.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <utility>

namespace platform
{
EventLog::EventLog(std::string path, std::uintmax_t sizeLimit) : m_path(std::move(path)), m_sizeLimit(sizeLimit) {}

void EventLog::Append(const std::string& name, const EventParameters& parameters)
{
    nlohmann::ordered_json record{{"time", WallClock::UnixSeconds()}, {"name", name}};
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    MakeRoom(line.size());
    std::ofstream file(m_path, std::ios::app);
    file << line << std::flush;
    if (!file && !std::exchange(m_hasWarned, true))
        Log::Warning("Can't write to {}", m_path);
}

void EventLog::MakeRoom(std::uintmax_t bytes) const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    if (error)
        std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
    else if (size + bytes > m_sizeLimit)
        std::filesystem::rename(m_path, m_path + ".1", error);
}
} // namespace platform
