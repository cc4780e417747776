#include "platform/device/device_id.h"

#include "engine/base/log.h"

#include <glib.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <random>

namespace platform
{
namespace
{
constexpr std::size_t ID_LENGTH = 32;

bool IsValid(const std::string& id)
{
    return id.size() == ID_LENGTH && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The id is a credential, so it can't come from the game's seeded source.
std::string MakeId()
{
    std::random_device entropy;
    std::string id;
    while (id.size() < ID_LENGTH)
        id += fmt::format("{:08x}", entropy());
    return id;
}
} // namespace

std::string LoadOrCreateDeviceId(const std::string& dataFolder)
{
    const std::string path = dataFolder + "/device_id";
    std::string id;
    if (std::ifstream file(path); file)
    {
        std::getline(file, id);
        if (IsValid(id))
            return id;
        Log::Warning("{} is damaged; a new id takes its place", path);
    }

    id = MakeId();
    GError* error = nullptr;
    g_mkdir_with_parents(dataFolder.c_str(), S_IRWXU);
    // Replacing a file would keep its permissions.
    std::remove(path.c_str());
    if (!g_file_set_contents_full(path.c_str(), id.c_str(), -1, G_FILE_SET_CONTENTS_CONSISTENT, S_IRUSR | S_IWUSR,
                                  &error))
    {
        Log::Warning("The device id can't be kept, so it lasts for this run only: {}", error->message);
        g_error_free(error);
    }
    return id;
}
} // namespace platform
