/*
 * Listens to the log from construction to destruction and keeps warnings and errors; errors nobody
 * took fail the test at the end.
 */
#include "support/log_capture.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

LogCapture::LogCapture()
{
    Log::SetThreshold(Log::Level::Warning);
    Log::SetListener([this](Log::Level level, std::string_view line) {
        // Lines may come from background threads.
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (level == Log::Level::Error)
            m_errors.emplace_back(line);
    });
}

LogCapture::~LogCapture()
{
    // The listener holds `this`, so it goes before the members do.
    Log::SetListener({});
    EXPECT_EQ(m_errors, std::vector<std::string>()) << "errors were logged";
}

int LogCapture::Count(std::string_view text) const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::ranges::count_if(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> LogCapture::TakeErrors()
{
    const std::lock_guard lock(m_mutex);
    // Leaves the list empty for the destructor's check. Count still finds these lines.
    return std::exchange(m_errors, {});
}
