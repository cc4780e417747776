/*
 * Subscribes to the label's clicked links on creation and hands each address unchanged to the
 * device to open.
 */
#include "services/consent/terms_and_privacy_links.h"

#include "engine/ui/control.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
void CustomGdprTermsAndPrivacyLinks::OnCreate()
{
    Owner().Get<LabelLinks>().clicked.Subscribe(
        *this, [](const std::string& url) { platform::Use<platform::Device>().OpenLink(url); });
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
