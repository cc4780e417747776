// The device services of a Linux desktop.
#pragma once

#include "platform/device/device.h"

namespace platform
{
class DesktopDevice final : public Device
{
public:
    enum class Network
    {
        Detect,
        Online,
        Offline,
    };

    enum class Links
    {
        Open,
        /// Links only go into the journal.
        Record,
    };

    struct Options
    {
        std::string dataFolder;
        /// A POSIX locale name such as "de_DE.UTF-8"; empty for the environment's.
        std::string locale;
        /// The game's page on the web, which stands in for a phone's store.
        std::string storePage;
        Network network = Network::Detect;
        Links links = Links::Open;
    };

    explicit DesktopDevice(Options options);

    std::string Language() const override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string UniqueId() override;
    std::string DataFolder() const override { return m_options.dataFolder; }
    bool IsOnline() const override;
    void OpenLink(std::string_view url) override;

    void SetNetwork(Network network) { m_options.network = network; }

private:
    Options m_options;
    std::string m_uniqueId;
};
} // namespace platform
