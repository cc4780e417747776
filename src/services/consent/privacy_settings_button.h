// The button that opens the player's privacy settings. It is hidden while there are none.
#pragma once

#include "engine/scene/component.h"

class Label;

namespace Zelmorworks::ZelmorLibs::GDPR
{
/// It lies on the object of its button, which has a label below it.
class PrivacySettingsButton final : public Component
{
public:
    bool autoLocalization = true;
    Handle<Object> buttonParent;

private:
    void OnStart() override;
    void RefreshVisibility();
    void RefreshLabel();
    static void OnClick();

    Handle<Label> _buttonText;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
