/*
 * Builds the do-not-sell panel, the welcome screen and the developers' consent panel out of kit
 * widgets. Each builder adds a component from the consent service and hands it the labels, buttons
 * and links that it works with, so the layout stays here and the behaviour there. The component's
 * fields are filled after it has been added.
 */
#include "scenes/system/privacy_panels.h"

#include "scenes/kit/kit.h"
#include "scenes/system/system_order.h"
#include "services/consent/custom_gdpr_switch_toggle.h"
#include "services/consent/gdpr_script.h"
#include "services/consent/gdpr_tester.h"
#include "services/consent/terms_and_privacy_links.h"

namespace Zelmor::Glinterra
{
using namespace Zelmorworks::ZelmorLibs::GDPR;

namespace
{
constexpr kit::DialogOptions PANEL{.ribbon = Tone::Neutral, .order = SystemOrder::PRIVACY_PANEL};
constexpr kit::ButtonOptions WIDE_BUTTON{.size = {520, kit::MEDIUM_BUTTON.y}};

Label& LinkedText(Object& body)
{
    // The style is a copy, so switching markup on here leaves the other body texts as they are.
    TextStyle style = kit::StyleOf(TextRole::Body);
    style.markup = true;
    Label& label = kit::Text(body, "", style);
    label.Owner().Add<LabelLinks>();
    label.Owner().Add<CustomGdprTermsAndPrivacyLinks>();
    return label;
}

/// Not a kit::Switch, because its component moves the knob and changes the track.
void DoNotSellSwitch(Object& row)
{
    constexpr Vec2 SIZE{132, 76};

    Toggle& toggle = kit::BareToggle(row, SIZE);
    auto& behaviour = toggle.Owner().SetName("doNotSellToggle").Add<CustomGdprSwitchToggle>();
    // The track is inset by 8 above and below, which makes it 60 high in a face of 76, so the knob
    // stands out over both edges.
    Image& track = kit::PaintChip(kit::Face(toggle).AddChild("Track").Stretch({.top = 8, .bottom = 8}), Tone::Locked);
    behaviour.backgroundImage = track;
    // Taken after PaintChip has run, so the off state gets back the very picture that the track
    // starts with.
    behaviour.offBackground = track.GetPicture();
    behaviour.onBackground = kit::Toned(Picture("ui/chip"), Tone::Primary);

    // The offset is (76 - 132) / 2 = -28. With a radius of 38 the knob then reaches -66, the left
    // end of the face: it starts in the off position.
    Object& knob = kit::Box(kit::Face(toggle), {SIZE.y, SIZE.y}).SetPosition({(SIZE.y - SIZE.x) / 2, 0});
    kit::PaintDisc(knob, Tone::Cream);
    behaviour.handle = knob;
}
} // namespace

CustomGdpr& BuildDoNotSellPanel(Object& parent, const LegalLinks& links)
{
    auto [panel, body] = kit::Dialog(parent, "DoNotSellPanel", "", PANEL);
    auto& gdpr = panel.Add<CustomGdpr>();
    gdpr.links = links;
    gdpr.headerText = kit::TitleOf(body);
    gdpr.descriptionText = LinkedText(body);

    Object& row = kit::Row(kit::Well(body));
    gdpr.consentText = kit::FlexText(row, "", TextRole::Note, 4);
    DoNotSellSwitch(row);

    gdpr.acceptButton = kit::Button(body, "", Tone::Primary, WIDE_BUTTON);
    gdpr.acceptText = kit::Caption(*gdpr.acceptButton);
    return gdpr;
}

void BuildWelcomeScreen(Object& parent, const LegalLinks& links)
{
    auto [panel, body] = kit::Dialog(parent, "WelcomeScreen", "", PANEL);
    // It waits for the player's answer: the back key must not reach the menu behind it.
    kit::KeepBack(panel);
    // Opened here, while the do-not-sell panel is left closed for the privacy button.
    auto& script = panel.SetActive(true).Add<GdprScript>();
    script.links = links;
    script.textHeader = kit::TitleOf(body);
    kit::Art(body, Picture("brand/icon"), 160);
    script.textDescription = LinkedText(body);

    Button& accept = kit::Button(body, "", Tone::Primary, WIDE_BUTTON);
    accept.Owner().SetName("acceptButton");
    accept.clicked.Subscribe(script, &GdprScript::AcceptAndContinue);
    script.textAcceptButton = kit::Caption(accept);
}

void BuildConsentDebugPanel(Object& parent)
{
    // The round button lies on the banner's layer, but the panel that it opens has the higher
    // order PRIVACY_PANEL.
    Object& layer = kit::Layer(parent, "ConsentDebug", SystemOrder::BANNER);
    auto& tester = layer.Add<ZelmorGdprTester>();
    tester.openSettingsButton = kit::RoundButton(layer, Icon::Shield, Tone::Booster);
    tester.openSettingsButton->Owner().Pin(Anchor::LEFT, {kit::MARGIN, 0});

    auto [panel, body] = kit::Dialog(layer, "ConsentDebugPanel", "Consent", PANEL);
    tester.settingsTab = panel;
    tester.closeSettingsButton = kit::CloseButton(body);
    kit::Text(body, "Forget the answer, so that the form is shown again at the next start.");
    tester.resetConsentButton = kit::Button(body, "Reset consent", Tone::Danger);
}
} // namespace Zelmor::Glinterra
