// What the game asks of the machine it runs on.
#pragma once

#include <string>
#include <string_view>

namespace platform
{
class Device
{
public:
    virtual ~Device() = default;

    /// The ISO 639 code of the system's language, such as "de". Chinese is "zh-Hans" or "zh-Hant".
    virtual std::string Language() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The same in every run. It signs the player in, so it is never logged.
    virtual std::string UniqueId() = 0;
    /// Where the game may keep files of its own.
    virtual std::string DataFolder() const = 0;
    /// Whether there is a network at all; a server may still be out of reach.
    virtual bool IsOnline() const = 0;
    /// Hands the link to the application that handles its scheme. Without one, nothing happens.
    virtual void OpenLink(std::string_view url) = 0;
};
} // namespace platform
