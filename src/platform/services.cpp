/*
 * Keeps a removal callback for each installation and runs them from the newest to the oldest, so a
 * service is destroyed before those installed ahead of it, which it may use.
 */
#include "platform/services.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform
{
namespace
{
std::vector<std::function<void()>> removals;
} // namespace

void detail::AtUninstall(std::function<void()> remove)
{
    removals.push_back(std::move(remove));
}

void detail::ThrowNotInstalled(const std::type_info& type)
{
    throw std::logic_error(std::string("No platform service is installed for ") + type.name());
}

void UninstallAll()
{
    for (; !removals.empty(); removals.pop_back())
        removals.back()();
}
} // namespace platform
