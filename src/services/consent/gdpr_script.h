// The older welcome screen, on which a player accepts the terms of use and the privacy policy.
#pragma once

#include "engine/scene/component.h"
#include "services/consent/consent_texts.h"

class Label;

namespace Zelmorworks::ZelmorLibs::GDPR
{
class GdprScript final : public Component
{
public:
    static constexpr auto ACCEPTED_KEY = "Gdpr_Control";

    void AcceptAndContinue();

    Widget<Label> textHeader{"textHeader"};
    Widget<Label> textDescription{"textDescription"};
    Widget<Label> textAcceptButton{"textAcceptButton"};
    LegalLinks links;
    /// Appended to the names of the screen's events.
    std::string ipCountryCode;

private:
    void OnStart() override;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
