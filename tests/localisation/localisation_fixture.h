// An engine with a few phrases of the tests' own.
#pragma once

#include "localisation/localization_manager.h"
#include "platform/device/desktop_device.h"
#include "platform/services.h"
#include "support/engine_test.h"

namespace Zelmor::Glinterra
{
// Replaces the packaged phrases for the length of a test. The cells have deliberate gaps, which
// the fallback tests depend on: "badge" has nothing in German and only a picture in Turkish, and
// "shade" exists in English alone.
class LocalisationFixture : public EngineTest
{
protected:
    LocalisationFixture()
    {
        LocalizationManager::SetLocalizationInfoAsset(std::make_unique<LocalizationInfoAsset>(R"(
            [played] n=0
            en: Played: {n}
            de: Gespielt: {n}
            [badge]
            en: Badge
            en.sprite: ui/english
            tr.sprite: ui/turkish
            [face]
            en.font: Plain, Spare | 800 | en
            tr.font: Fancy | 700 | tr | #ff0000
            [hint]
            en: Hint
            de: Tipp
            tr: ipucu ISIK
            [score] n=1 unit={n}th
            en: {n}~of {n} {N}\n{unit}
            [shade]
            en.material: #00ff00
        )"));
    }

    // The phrases are held statically, so they would otherwise stay in place for the next test in
    // the same process.
    ~LocalisationFixture() override { LocalizationManager::SetLocalizationInfoAsset(nullptr); }

    static void Choose(CustomSystemLanguage language)
    {
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language);
    }

    // Installs a new device with another locale but the same data folder.
    void SetDeviceLocale(const std::string& locale)
    {
        using platform::DesktopDevice;
        platform::Install<platform::Device, DesktopDevice>(
            DesktopDevice::Options{.dataFolder = dataFolder.Path(), .locale = locale});
    }
};
} // namespace Zelmor::Glinterra
