/*
 * Loads the opponent names once from packaged JSON and draws from them at random. GetRandomName
 * stores its pick in one shared string, and LatestRandomName gives that back until the next draw.
 */
#include "online/duel/ai_name_generator.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

#include <nlohmann/json.hpp>

namespace Zelmor::Glinterra::AINameGenerator
{
namespace
{
constexpr char NAMES_FILE[] = "AINames/names.json";
constexpr char FALLBACK_NAME[] = "Glint";

NamesList Load()
{
    NamesList list;
    try
    {
        const auto json = nlohmann::json::parse(Assets::Read(NAMES_FILE));
        // A missing key throws here and ends in the catch, just as malformed JSON does.
        for (const auto& name : json.at("names"))
        {
            if (name.is_string() && !name.get_ref<const std::string&>().empty())
                list.names.push_back(name.get<std::string>());
        }
    }
    catch (const std::exception& failure)
    {
        Log::Error("AINameGenerator --> CurrentNamesList() --> {}", failure.what());
    }
    if (list.names.empty())
        list.names.emplace_back(FALLBACK_NAME);
    return list;
}

std::string latestRandomName;
} // namespace

const NamesList& CurrentNamesList()
{
    static const NamesList namesList = Load();
    return namesList;
}

std::string GetRandomName()
{
    latestRandomName = Random::Shared().Pick(CurrentNamesList().names);
    return latestRandomName;
}

// The reference is to the shared string, so the next draw changes what its holder sees.
const std::string& LatestRandomName()
{
    return latestRandomName;
}
} // namespace Zelmor::Glinterra::AINameGenerator
