#include "platform/device/link_launcher.h"

#include "engine/base/log.h"

#include <gio/gio.h>

#include <array>

namespace platform
{
namespace
{
/// The opener passes a scheme that nobody handles to the browser, which can only show an error page.
bool HasHandler(std::string_view scheme)
{
    if (scheme == "http" || scheme == "https" || scheme == "mailto")
        return true;

    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(std::string(scheme).c_str());
    if (!handler)
        return false;
    g_object_unref(handler);
    return true;
}
} // namespace

bool LaunchLink(const std::string& url)
{
    const char* scheme = g_uri_peek_scheme(url.c_str());
    if (!scheme || std::string_view(scheme) == "file")
    {
        Log::Warning("\"{}\" is not a link that the game opens", url);
        return false;
    }
    if (!HasHandler(scheme))
    {
        Log::Info("No application opens {} links", scheme);
        return false;
    }

    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    GError* error = nullptr;
    if (g_spawn_async(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, &error))
        return true;

    Log::Warning("{} can't be opened: {}", url, error->message);
    g_error_free(error);
    return false;
}
} // namespace platform
