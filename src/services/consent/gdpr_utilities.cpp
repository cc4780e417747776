/*
 * Answers from memory, then from the stored preference, and only then asks the network whether the
 * player's region is custom. The first call without a stored answer starts a lookup and returns
 * false; when the routine ends, ChoicesChanged tells listeners to ask again.
 */
#include "services/consent/gdpr_utilities.h"

#include "engine/base/log.h"
#include "platform/http/http.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "services/consent/gdpr_manager.h"

#include <nlohmann/json.hpp>

namespace Zelmorworks::ZelmorLibs::GDPR
{
namespace
{
/// Throws for a reply that names no country.
ZelmorGdprUtilities::IPInfo ReadIPInfo(const platform::HttpReply& reply)
{
    if (!reply.Succeeded())
        throw std::runtime_error(reply.Problem());

    // Malformed JSON or a missing country throws, while a missing or non-string region becomes
    // empty text.
    const auto json = nlohmann::json::parse(reply.body);
    const auto region = json.find("region");
    const bool hasRegion = region != json.end() && region->is_string();
    return {.country = json.at("country").get<std::string>(), .region = hasRegion ? region->get<std::string>() : ""};
}

void Store(bool isCustom)
{
    auto& preferences = platform::Use<platform::Preferences>();
    preferences.SetInt(ZelmorGdprUtilities::IsCustomGdprRegionKey, isCustom ? 1 : 0);
    preferences.Commit();
}
} // namespace

bool ZelmorGdprUtilities::IsCustomGdprRegion()
{
    if (!_isCustomGdprRegion)
    {
        const int stored = platform::Use<platform::Preferences>().GetInt(IsCustomGdprRegionKey, -1);
        // Set before the lookup starts, so later calls find a value and start no second request.
        // With nothing stored, -1 gives false here and passes the test below.
        _isCustomGdprRegion = stored == 1;

        ZelmorGdprManager& manager = ZelmorGdprManager::Instance();
        if (stored != 0 && stored != 1 && !manager.regionCheckUrl.empty())
            manager.StartRoutine(LookUpRegion(manager.regionCheckUrl));
    }
    return *_isCustomGdprRegion;
}

Routine ZelmorGdprUtilities::LookUpRegion(std::string url)
{
    const auto request = platform::Use<platform::Http>().Get(url);
    const platform::HttpReply reply = co_await request;
    try
    {
        const IPInfo info = ReadIPInfo(reply);
        // US with Virginia gives true; US with an empty region, or another country, gives false.
        _isCustomGdprRegion = info.country == "US" && (info.region == "California" || info.region == "Virginia");
        // Only a parsed reply is stored, so after a failure the next run asks again.
        Store(*_isCustomGdprRegion);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("Exception : {}", failure.what());
    }
    ZelmorGdprManager::ChoicesChanged.Raise();
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
