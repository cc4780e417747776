/*
 * Starts a sibling program with its standard error tied to a pipe, which WaitForLog reads. The
 * child is reaped once, either by PeakMemory or by the destructor, and m_id tells which.
 */
#include "process.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace bench
{
Process::Process(std::vector<std::string> words)
{
    words[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words[0]);
    // The extra last element stays null, which execv needs as the end of the list.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("Can't make a pipe");
    m_id = fork();
    if (m_id == 0)
    {
        dup2(pipeEnds[1], STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only if execv failed; _exit leaves the parent's copied output buffers unflushed.
        _exit(EXIT_FAILURE);
    }
    // With this end left open, reading would never meet the end of the log.
    close(pipeEnds[1]);
    m_log = fdopen(pipeEnds[0], "r");
}

Process::~Process()
{
    if (m_id > 0)
    {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    std::fclose(m_log);
}

void Process::WaitForLog(std::string_view text)
{
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), m_log);)
        if (std::string_view(line.data()).find(text) != std::string_view::npos)
            return;
    throw std::runtime_error("The program ended without saying: " + std::string(text));
}

double Process::PeakMemory()
{
    rusage usage{};
    // Zeroing m_id keeps the destructor from killing an id that is already reaped.
    wait4(std::exchange(m_id, 0), nullptr, 0, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes.
    return static_cast<double>(usage.ru_maxrss) * 1024;
}
} // namespace bench
