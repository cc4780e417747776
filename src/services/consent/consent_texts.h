// The wording of the game's own consent panels. It is fixed legal text, so it is not among the phrases.
#pragma once

#include "localisation/custom_system_language.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
struct LegalLinks
{
    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;
};

struct ConsentTexts
{
    /// English for a language that has no wording of its own.
    static const ConsentTexts& In(Zelmor::Glinterra::CustomSystemLanguage language);
    static const ConsentTexts& InDeviceLanguage();

    /// The sentence about the terms and the policy, as markup. A document that has no address is not a link.
    std::string Description(const LegalLinks& links, std::string_view linkColor) const;

    Zelmor::Glinterra::CustomSystemLanguage language;
    std::string_view privacyButton;
    std::string_view header;
    std::string_view accept;
    std::string_view doNotSell;
    std::string_view beforeTerms;
    std::string_view terms;
    std::string_view betweenLinks;
    std::string_view privacyPolicy;
    std::string_view afterPrivacyPolicy;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
