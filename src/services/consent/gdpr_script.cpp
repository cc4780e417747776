/*
 * Fills the consent panel on start and, on acceptance, saves that under ACCEPTED_KEY and hides the
 * panel; both steps send a Firebase event.
 */
#include "services/consent/gdpr_script.h"

#include "engine/ui/label.h"
#include "game/state/data.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
using namespace Zelmor::Glinterra;

namespace
{
constexpr auto LINK_COLOR = "#5FBB46";
// The no-break space keeps the exclamation mark on the line of its word.
constexpr std::string_view FRENCH_HEADER = "Bienvenue\u00a0!";
} // namespace

void GdprScript::OnStart()
{
    const ConsentTexts& texts = ConsentTexts::InDeviceLanguage();
    textHeader->SetText(texts.language == CustomSystemLanguage::French ? FRENCH_HEADER : texts.header);
    textDescription->SetText(texts.Description(links, LINK_COLOR));
    textAcceptButton->SetText(texts.accept);
    // The country code is joined with no separator: FR would give c_open_gameFR.
    FirebaseAnalyticsController::LogSimpleFirebaseEvent("c_open_game" + ipCountryCode);
}

void GdprScript::AcceptAndContinue()
{
    Data::Save(ACCEPTED_KEY, 1);
    FirebaseAnalyticsController::LogSimpleFirebaseEvent("c_allow_consent" + ipCountryCode);
    Owner().SetActive(false);
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
