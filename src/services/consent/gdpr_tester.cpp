/*
 * Wires the panel's three buttons: one resets the consent service and raises ChoicesChanged, the
 * other two show and hide the settings tab.
 */
#include "services/consent/gdpr_tester.h"

#include "platform/consent/consent_service.h"
#include "platform/services.h"
#include "services/consent/gdpr_manager.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
void ZelmorGdprTester::OnCreate()
{
    resetConsentButton->clicked.Subscribe(*this, [] {
        // The reset comes first, so listeners to ChoicesChanged read the state after it.
        platform::Use<platform::ConsentService>().Reset();
        ZelmorGdprManager::ChoicesChanged.Raise();
    });
    openSettingsButton->clicked.Subscribe(*this, [this] { settingsTab->SetActive(true); });
    closeSettingsButton->clicked.Subscribe(*this, [this] { settingsTab->SetActive(false); });
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
