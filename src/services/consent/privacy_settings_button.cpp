/*
 * Keeps a button's label in the current language and its parent object shown only while some
 * consent form applies, and on a click opens the form that applies. Both refreshes run once at the
 * start and again on their events.
 */
#include "services/consent/privacy_settings_button.h"

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "localisation/localization_manager.h"
#include "services/consent/consent_texts.h"
#include "services/consent/gdpr_manager.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
using namespace Zelmor::Glinterra;

void PrivacySettingsButton::OnStart()
{
    _buttonText = Owner().FindFirst<Label>();
    Owner().Get<Button>().clicked.Subscribe(*this, OnClick);

    LocalizationManager::LanguageSet.Subscribe(*this, &PrivacySettingsButton::RefreshLabel);
    RefreshLabel();

    // Not only at the hand-over: a player who has refused never gets there, and must be able to change their mind.
    ZelmorGdprManager::ChoicesChanged.Subscribe(*this, &PrivacySettingsButton::RefreshVisibility);
    RefreshVisibility();
}

void PrivacySettingsButton::RefreshVisibility()
{
    buttonParent->SetActive(ZelmorGdprManager::GdprType() != ZelmorGdprType::None);
}

void PrivacySettingsButton::RefreshLabel()
{
    // Without autoLocalization the label keeps the text it already has.
    if (autoLocalization)
        _buttonText->SetText(ConsentTexts::In(LocalizationInfoAsset::CurrentLanguage()).privacyButton);
}

void PrivacySettingsButton::OnClick()
{
    // The type is read at the click, not kept from the last refresh, so a change in between is
    // followed.
    switch (ZelmorGdprManager::GdprType())
    {
    case ZelmorGdprType::Default: return ZelmorGdprManager::ShowPrivacyOptionsForm();
    case ZelmorGdprType::Custom: return ZelmorGdprManager::OpenCustomGdpr();
    case ZelmorGdprType::None: return;
    }
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
