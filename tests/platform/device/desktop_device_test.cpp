/*
 * Checks how the desktop device works out its language, keeps its id and opens links. The link
 * tests put a shell script named xdg-open in a temporary folder, make that folder the whole PATH,
 * and read back the log that the script writes. Each device is a temporary built from just the
 * options that a check needs.
 */
#include "platform/device/desktop_device.h"

#include "platform/device/link_launcher.h"
#include "platform/journal.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using platform::DesktopDevice;

namespace
{
/// Puts an opener on the path that writes down its arguments.
class DeviceLinks : public testing::Test
{
protected:
    DeviceLinks()
    {
        // Each argument gets its own brackets, so a link split in two would show as [a][b]. The
        // log lands beside the script because $0 is the path it was started by, and printf is
        // built into the shell, so the replaced PATH does not matter to it.
        const std::string opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        platform::Journal::Take();
    }

    std::string WaitForOpened() const
    {
        // The opener is a process of its own, so its log is polled every 10 ms, up to 1000 times
        // or about ten seconds. After that the text is returned as it is, and the caller's
        // comparison fails.
        for (int attempt = 0; attempt < 1000 && folder.Read("xdg-open.log").empty(); ++attempt)
            usleep(10'000);
        return folder.Read("xdg-open.log");
    }

    TemporaryFolder folder;
    // Has to stand after folder, because members are initialised in the order of their declaration
    // and this one needs the folder's path.
    const EnvironmentVariable path{"PATH", folder.Path()};
};
} // namespace

TEST(DesktopDevice, TakesItsLanguageFromTheLocale)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"},      {"pt_BR.UTF-8", "pt"},      {"sr@latin", "sr"},   {"C.UTF-8", "en"},
        {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"zh-Hans-HK", "zh-Hans"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopDevice({.locale = locale}).Language(), language) << locale;

    // With LANGUAGE empty and no locale option given, the two remaining variables disagree, and
    // the answer tr shows that LC_ALL wins over LANG.
    const EnvironmentVariable language("LANGUAGE", "");
    const EnvironmentVariable all("LC_ALL", "tr_TR.UTF-8");
    const EnvironmentVariable lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DesktopDevice({}).Language(), "tr");
}

TEST(DesktopDevice, KeepsOnePrivateIdForEachDataFolder)
{
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const auto idIn = [](const std::string& dataFolder) { return DesktopDevice({dataFolder}).UniqueId(); };

    // Unusable content must be replaced by a new id of 32 characters, and the file must end up
    // open to its owner alone. A second device on the same folder then has to read that id back
    // instead of making another.
    folder.Write("device_id", "damaged, and readable by all");
    const std::string id = idIn(folder.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(std::filesystem::status(folder / "device_id").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(idIn(folder.Path()), id);
    EXPECT_NE(idIn(folder / "another"), id);
}

TEST_F(DeviceLinks, ReachTheOpenerAsOneUntouchedArgument)
{
    // A shell would expand, split or end the command at many of these characters. The link arrives
    // unchanged only if no shell reads it on the way.
    const std::string link = "https://example.org/?a=1&b=$(echo x) `y`; 'z' \"*\"";
    DesktopDevice({}).OpenLink(link);
    EXPECT_EQ(WaitForOpened(), "[" + link + "]");
}

TEST_F(DeviceLinks, ToTheStoreOpenItsWebPageUnlessTheyAreOnlyRecorded)
{
    platform::Journal::StartRecording();
    DesktopDevice({.links = DesktopDevice::Links::Record}).OpenLink("https://example.org/recorded");
    EXPECT_EQ(platform::Journal::Take(),
              (std::vector<platform::Journal::Call>{{"link", "open", "https://example.org/recorded"}}));

    // The log must hold the store page alone, which also proves that the link recorded above never
    // reached the opener.
    DesktopDevice({.storePage = "https://example.org/store"}).OpenLink("market://details?id=game");
    EXPECT_EQ(WaitForOpened(), "[https://example.org/store]");
}

TEST_F(DeviceLinks, AreRefusedWhenTheyAreNotLinksOrHaveNoHandler)
{
    // The fixture's opener accepts whatever it is given, so a false here has to come from
    // LaunchLink's own judgement.
    for (const char* link : {"", "--manual", "/bin/sh", "FILE:///bin/sh", "no-such-app://user?name=x"})
        EXPECT_FALSE(platform::LaunchLink(link)) << link;
}
