/*
 * Keeps the stored do-not-sell choice and the look of the switch in step with the toggle, through
 * OnSwitch.
 */
#include "services/consent/custom_gdpr_switch_toggle.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "services/consent/gdpr_manager.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
void CustomGdprSwitchToggle::OnCreate()
{
    auto& toggle = Owner().Get<Toggle>();
    toggle.changed.Subscribe(*this, &CustomGdprSwitchToggle::OnSwitch);
    // Read before SetOn, as OnSwitch places the knob from it.
    _handlePosition = handle->Position();
    toggle.SetOn(ZelmorGdprManager::IsDoNotSell());
}

void CustomGdprSwitchToggle::OnSwitch(bool on)
{
    ZelmorGdprManager::SetIsDoNotSell(on);
    backgroundImage->SetPicture(on ? onBackground : offBackground);
    // On mirrors the position: a knob built at (-30, 0) moves to (30, 0).
    handle->SetPosition(on ? -_handlePosition : _handlePosition);
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
