#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "glinterra-XXXXXX")
{
    // mkdtemp replaces the X's in place, so from here on m_path holds the folder's real, unique
    // name.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error code instead of an exception, a failed removal can't throw out of the
    // destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view content) const
{
    std::ofstream(*this / name, std::ios::binary) << content;
    return *this / name;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ostringstream content;
    // A file that didn't open adds no characters.
    content << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return content.str();
}
