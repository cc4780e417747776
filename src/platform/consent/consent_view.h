// Where the desktop's consent service draws its forms. The game supplies one, on an object kept across scenes.
#pragma once

#include "engine/scene/component.h"

namespace platform
{
class ConsentView : public Component
{
public:
    /// Each form covers the screen and takes all touches until Close.
    virtual void OpenConsentForm() = 0;
    virtual void OpenPrivacyOptions(bool hasConsented) = 0;
    virtual void Close() = 0;

    /// Raised with whether the player consents.
    Event<bool> answered;
    Event<> dismissed;
};
} // namespace platform
