/*
 * Puts the device language's texts on the panel and shows it; the accept button and the captured
 * back key both end in Close, and back is captured just while the panel is enabled.
 */
#include "services/consent/custom_gdpr.h"

#include "engine/ui/label.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
namespace
{
constexpr auto LINK_COLOR = "#E54C5D";
} // namespace

void CustomGdpr::OnCreate()
{
    acceptButton->clicked.Subscribe(*this, &CustomGdpr::Close);
}

void CustomGdpr::OnEnable()
{
    Input::CaptureBack(*this, [this] { Close(); });
}

void CustomGdpr::OnDisable()
{
    Input::ReleaseBack(*this);
}

void CustomGdpr::Open()
{
    const ConsentTexts& texts = ConsentTexts::InDeviceLanguage();
    headerText->SetText(texts.header);
    descriptionText->SetText(texts.Description(links, LINK_COLOR));
    acceptText->SetText(texts.accept);
    consentText->SetText(texts.doNotSell);
    // Shown last, when the texts are in place.
    Owner().SetActive(true);
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
