// Runs one of the build's programs without a display, for the figures that are about a whole process.
#pragma once

#include <string>
#include <vector>

namespace bench
{
class Process
{
public:
    /// The first word names a program beside this one.
    explicit Process(std::vector<std::string> words);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for a log line that holds the text. Throws when the program ends first.
    void WaitForLog(std::string_view text);
    /// Waits for its end, and gives the most memory that it held, in bytes.
    double PeakMemory();

private:
    int m_id = 0;
    std::FILE* m_log = nullptr;
};
} // namespace bench
