/*
 * Finds the asset folder from where the running program lies, and reads files from it whole.
 */
#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// A build keeps its assets beside the programs; an installed copy keeps them under share/.
std::filesystem::path FindRoot()
{
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share" / "glinterra";
    return std::filesystem::exists(programFolder / "assets") ? programFolder / "assets" : installed;
}
} // namespace

std::string Assets::PathOf(std::string_view name)
{
    // The folder is looked up once, at the first call, and kept for the rest of the run.
    static const std::filesystem::path root = FindRoot();
    return root / name;
}

bool Assets::Exists(std::string_view name)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::string Assets::Read(std::string_view name)
{
    std::ifstream file(PathOf(name), std::ios::binary);
    // On Linux a folder can be opened as a stream, so the check for a regular file is what turns a
    // folder's name into an error.
    if (!file || !Exists(name))
        throw std::runtime_error("Can't read the packaged file " + PathOf(name));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}
