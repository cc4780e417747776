#include "platform/device/desktop_device.h"

#include "platform/device/device_id.h"
#include "platform/device/link_launcher.h"
#include "platform/journal.h"

#include <fmt/core.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace platform
{
namespace
{
constexpr std::string_view APP_IDENTIFIER = "com.zelmor.glinterra";

std::string EnvironmentLocale()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable); value && *value)
        {
            // LANGUAGE is a list of choices, the favourite first.
            const std::string choices = value;
            return choices.substr(0, choices.find(':'));
        }
    }
    return "C";
}

utsname Kernel()
{
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

bool HasNetworkInterface()
{
    ifaddrs* interfaces = nullptr;
    // When in doubt, let the request itself find out.
    if (getifaddrs(&interfaces) != 0)
        return true;

    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next)
    {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isLive = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        found = isLive && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}
} // namespace

DesktopDevice::DesktopDevice(Options options) : m_options(std::move(options))
{
    if (m_options.locale.empty())
        m_options.locale = EnvironmentLocale();
}

std::string DesktopDevice::Language() const
{
    const std::string& locale = m_options.locale;
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return "en";
    if (language != "zh")
        return language;

    const auto mentions = [&](const char* part) { return locale.find(part) != std::string::npos; };
    const bool isTraditionalRegion = mentions("TW") || mentions("HK") || mentions("MO");
    return mentions("Hant") || (isTraditionalRegion && !mentions("Hans")) ? "zh-Hant" : "zh-Hans";
}

std::string DesktopDevice::AppVersion() const
{
    return GLINTERRA_VERSION;
}

std::string DesktopDevice::AppIdentifier() const
{
    return std::string(APP_IDENTIFIER);
}

std::string DesktopDevice::Model() const
{
    std::string product;
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::getline(file, product);
    return fmt::format("{} ({})", product.empty() ? "PC" : product, Kernel().machine);
}

std::string DesktopDevice::OperatingSystem() const
{
    const utsname kernel = Kernel();
    char* distribution = g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME);
    std::string description = fmt::format("{} {}", kernel.sysname, kernel.release);
    if (distribution)
        description = fmt::format("{}, {}", distribution, description);
    g_free(distribution);
    return description;
}

std::string DesktopDevice::UniqueId()
{
    if (m_uniqueId.empty())
        m_uniqueId = LoadOrCreateDeviceId(m_options.dataFolder);
    return m_uniqueId;
}

bool DesktopDevice::IsOnline() const
{
    return m_options.network == Network::Detect ? HasNetworkInterface() : m_options.network == Network::Online;
}

void DesktopDevice::OpenLink(std::string_view url)
{
    Journal::Record("link", "open", url);
    if (m_options.links == Links::Record)
        return;

    const bool isStoreLink = url.starts_with("market:") && !m_options.storePage.empty();
    LaunchLink(isStoreLink ? m_options.storePage : std::string(url));
}
} // namespace platform
