// Keeps the log for a test to look at, and fails the test for every error that it has not taken.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    /// Whether any line so far, of any level, holds this text.
    bool Has(std::string_view text) const { return Count(text) > 0; }
    int Count(std::string_view text) const;

    /// The errors since the last call, which the test thereby expects.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};
