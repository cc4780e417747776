/*
 * Provides the two consent dialogs: a first question with Yes and No, and privacy options with a
 * switch. The builders create both under the ConsentForms object and store their handles in it;
 * the open methods then just activate a panel. Clicks are passed on as `answered` or `dismissed`,
 * and hiding the forms is left to Close.
 */
#include "scenes/system/consent_forms.h"

#include "platform/consent/consent_view.h"
#include "scenes/kit/kit.h"
#include "scenes/system/system_order.h"

namespace Zelmor::Glinterra
{
namespace
{
// Shared by both dialogs, so they have the same ribbon and sorting order.
constexpr kit::DialogOptions FORM{.ribbon = Tone::Neutral, .order = SystemOrder::CONSENT_FORM};

class ConsentForms final : public platform::ConsentView
{
public:
    void OpenConsentForm() override { consentForm->SetActive(true); }

    void OpenPrivacyOptions(bool hasConsented) override
    {
        // The switch is set before the form appears, so it opens on the current choice and not on
        // what was left from last time.
        consentToggle->SetOn(hasConsented);
        optionsForm->SetActive(true);
    }

    // Hides both forms, so the caller needn't know which one is open. Hiding an inactive one
    // changes nothing.
    void Close() override
    {
        consentForm->SetActive(false);
        optionsForm->SetActive(false);
    }

    Handle<Object> consentForm;
    Widget<Button> consentAcceptButton{"consentAcceptButton"};
    Widget<Button> consentRefuseButton{"consentRefuseButton"};
    Handle<Object> optionsForm;
    Widget<Toggle> consentToggle{"consentToggle"};
    Widget<Button> consentSaveButton{"consentSaveButton"};
    Widget<Button> consentCloseButton{"consentCloseButton"};

private:
    void OnCreate() override
    {
        // The handlers report the click and leave the form open; it disappears when Close is
        // called.
        consentAcceptButton->clicked.Subscribe(*this, [this] { answered.Raise(true); });
        consentRefuseButton->clicked.Subscribe(*this, [this] { answered.Raise(false); });
        // The switch is read at the moment of saving. Flipping it back and forth before that
        // reports nothing.
        consentSaveButton->clicked.Subscribe(*this, [this] { answered.Raise(consentToggle->IsOn()); });
        // Carries no value, so leaving the options this way is distinct from answering no.
        consentCloseButton->clicked.Subscribe(*this, [this] { dismissed.Raise(); });
    }
};

// This form has no close button, unlike the options form: its own buttons offer just yes or no.
void BuildConsentForm(ConsentForms& forms)
{
    auto [panel, body] = kit::Dialog(forms.Owner(), "ConsentForm", LocalizationKey::consent_title, FORM);
    kit::Medallion(body, Icon::Shield, Tone::Neutral, 140);
    kit::Text(body, LocalizationKey::consent_question);
    kit::Text(body, LocalizationKey::consent_note, TextRole::Note);

    // Refusing is as easy as agreeing.
    Object& buttons = kit::Row(body);
    forms.consentRefuseButton = kit::Button(buttons, LocalizationKey::word_no, Tone::Neutral);
    forms.consentAcceptButton = kit::Button(buttons, LocalizationKey::word_yes, Tone::Primary);
    forms.consentForm = panel;
}

void BuildOptionsForm(ConsentForms& forms)
{
    auto [panel, body] = kit::Dialog(forms.Owner(), "PrivacyOptions", LocalizationKey::consent_title, FORM);
    // Leads to `dismissed`, which lets the player leave without saving the switch.
    forms.consentCloseButton = kit::CloseButton(body);
    Object& row = kit::Row(kit::Well(body));
    kit::FlexText(row, LocalizationKey::consent_option, TextRole::Body, 3);
    forms.consentToggle = kit::Switch(row);
    kit::Text(body, LocalizationKey::consent_restart, TextRole::Note);
    forms.consentSaveButton = kit::Button(body, LocalizationKey::word_ok);
    forms.optionsForm = panel;
}
} // namespace

void BuildConsentForms(Object& parent)
{
    // The component has to exist before the builders run, since they parent the dialogs to its
    // object and write into its fields.
    auto& forms = parent.AddChild("ConsentForms").Stretch().Add<ConsentForms>();
    BuildConsentForm(forms);
    BuildOptionsForm(forms);
}
} // namespace Zelmor::Glinterra
