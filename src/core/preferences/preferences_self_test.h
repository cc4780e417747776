// Checks the cached preferences against a device's real store, and logs the outcome. Add it to a scene by hand.
#pragma once

#include "engine/scene/component.h"

namespace PreferenceUtils
{
class PreferencesSelfTest final : public Component
{
    void OnCreate() override;
};
} // namespace PreferenceUtils
