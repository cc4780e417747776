// An empty folder that goes, with all in it, when the test is over.
#pragma once

#include <string>
#include <string_view>

class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string m_path;
};
