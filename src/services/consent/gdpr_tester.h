// A developer's panel that makes the consent service forget the player's answer.
#pragma once

#include "engine/ui/control.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
class ZelmorGdprTester final : public Component
{
public:
    Widget<Button> resetConsentButton{"resetConsentButton"};
    Widget<Button> openSettingsButton{"openSettingsButton"};
    Widget<Button> closeSettingsButton{"closeSettingsButton"};
    Handle<Object> settingsTab;

private:
    void OnCreate() override;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
