// The do-not-sell switch. It lies on the object of its toggle, whose knob is built in the off position.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class Image;

namespace Zelmorworks::ZelmorLibs::GDPR
{
class CustomGdprSwitchToggle final : public Component
{
public:
    Handle<Object> handle;
    Handle<Image> backgroundImage;
    Picture onBackground;
    Picture offBackground;

private:
    void OnCreate() override;
    void OnSwitch(bool on);

    Vec2 _handlePosition;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
