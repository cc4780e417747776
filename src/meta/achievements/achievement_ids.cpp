#include "meta/achievements/achievement_ids.h"

namespace Zelmor::Glinterra::AchievementIds
{
namespace
{
std::map<std::string, std::string> configuredIds;
} // namespace

std::string_view KeyOf(Achievement achievement)
{
    return KEYS.at(static_cast<std::size_t>(achievement));
}

std::string IdOf(std::string_view key)
{
    const auto found = configuredIds.find(std::string(key));
    return found != configuredIds.end() ? found->second : std::string(key);
}

void Configure(std::map<std::string, std::string> idsByKey)
{
    configuredIds = std::move(idsByKey);
}
} // namespace Zelmor::Glinterra::AchievementIds
