/*
 * Makes a wide button of small height with a shield, and adds a PrivacySettingsButton component
 * whose `buttonParent` is the very object that carries it.
 */
#include "scenes/system/privacy_button.h"

#include "scenes/kit/kit.h"
#include "services/consent/privacy_settings_button.h"

namespace Zelmor::Glinterra
{
Object& BuildPrivacyButton(Object& parent)
{
    const kit::ButtonOptions options{.icon = Icon::Shield, .size = {520, kit::SMALL_BUTTON.y}};
    Object& button = kit::Button(parent, "", Tone::Neutral, options).Owner().SetName("privacyButton");
    button.Add<Zelmorworks::ZelmorLibs::GDPR::PrivacySettingsButton>().buttonParent = button;
    return button;
}
} // namespace Zelmor::Glinterra
