/*
 * Picks the default data and config folders from the XDG variables, or from fixed folders below
 * HOME.
 */
#include "app/folders.h"

#include <cstdlib>

namespace Zelmor::Glinterra
{
namespace
{
std::string XdgFolder(const char* variable, const char* belowHome)
{
    // Only an absolute path counts: XDG_DATA_HOME=data is passed over, giving
    // $HOME/.local/share/glinterra.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return std::string(folder) + "/glinterra";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + belowHome + "/glinterra";
}
} // namespace

std::string DefaultDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string DefaultConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", "/.config");
}
} // namespace Zelmor::Glinterra
