// Opens the links of the consent text on its object.
#pragma once

#include "engine/scene/component.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
/// Its object also has the label's LabelLinks.
class CustomGdprTermsAndPrivacyLinks final : public Component
{
    void OnCreate() override;
};

/// The pointer is always where it clicked, so the welcome screen needs no handler of its own.
using GdprTermsAndPrivacyLinksScript = CustomGdprTermsAndPrivacyLinks;
} // namespace Zelmorworks::ZelmorLibs::GDPR
