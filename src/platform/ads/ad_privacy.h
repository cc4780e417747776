// What the player allows an ad network to do with their data.
#pragma once

namespace platform
{
struct AdPrivacy
{
    bool hasUserConsent = false;
    bool doNotSell = false;

    bool operator==(const AdPrivacy&) const = default;
};
} // namespace platform
