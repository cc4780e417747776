// The game's own privacy panels.
#pragma once

#include "services/consent/custom_gdpr.h"

namespace Zelmor::Glinterra
{
/// Closed, until the privacy button opens it.
Zelmorworks::ZelmorLibs::GDPR::CustomGdpr& BuildDoNotSellPanel(Object& parent,
                                                               const Zelmorworks::ZelmorLibs::GDPR::LegalLinks& links);
/// Open, until the player accepts.
void BuildWelcomeScreen(Object& parent, const Zelmorworks::ZelmorLibs::GDPR::LegalLinks& links);
/// For developers: a button on the screen's edge that opens the panel.
void BuildConsentDebugPanel(Object& parent);
} // namespace Zelmor::Glinterra
