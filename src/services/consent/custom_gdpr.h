// The game's own privacy panel, with the do-not-sell switch. It is open while its object is active.
#pragma once

#include "engine/ui/control.h"
#include "services/consent/consent_texts.h"

class Label;

namespace Zelmorworks::ZelmorLibs::GDPR
{
class CustomGdpr final : public Component
{
public:
    void Open();
    void Close() { Owner().SetActive(false); }

    Widget<Label> headerText{"headerText"};
    Widget<Label> descriptionText{"descriptionText"};
    Widget<Label> acceptText{"acceptText"};
    Widget<Label> consentText{"consentText"};
    Widget<Button> acceptButton{"acceptButton"};
    LegalLinks links;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
