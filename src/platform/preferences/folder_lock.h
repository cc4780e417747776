// Claims a data folder for one copy of the game, until the lock is destroyed or the process ends.
#pragma once

#include <string>

namespace platform
{
class FolderLock
{
public:
    /// Creates the folder if need be. Throws when another copy holds it; one that can't be made is left unlocked.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};
} // namespace platform
