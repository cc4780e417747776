// Finds out, once, whether the player lives where the law grants a do-not-sell choice.
#pragma once

#include "engine/time/routine.h"

#include <string>

namespace Zelmorworks::ZelmorLibs::GDPR
{
class ZelmorGdprUtilities
{
public:
    static constexpr auto IsCustomGdprRegionKey = "com.zelmor.isCustomGdprRegion";

    struct IPInfo
    {
        std::string country;
        std::string region;
    };

    /// False until the geolocation service, which the first call may ask, has answered; the consent manager's
    /// ChoicesChanged then tells. A failed lookup holds for this run only.
    static bool IsCustomGdprRegion();
    /// Forgets what is held in memory.
    static void Forget() { _isCustomGdprRegion.reset(); }

private:
    static Routine LookUpRegion(std::string url);

    static inline std::optional<bool> _isCustomGdprRegion;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
