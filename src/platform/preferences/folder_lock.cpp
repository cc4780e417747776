#include "platform/preferences/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace platform
{
FolderLock::FolderLock(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // Locking the folder itself, not a file in it, also works on a full or read-only disk.
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (IsHeld() && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(m_descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already running on {}", folder));
    }
}

FolderLock::~FolderLock()
{
    if (IsHeld())
        close(m_descriptor);
}
} // namespace platform
