/*
 * Builds switches, tabs and text fields by adding objects to a parent and wiring their looks to a
 * toggle's changed event. Switch and Tab both start from BareToggle, which makes the toggle
 * pressable, and put the moving or lit pieces on its Face. After that the toggle's state drives
 * everything: subscribers show and hide objects or restyle the caption, while SwitchKnob and
 * TabShare follow along by themselves. Tabs depend on the ToggleGroup that TabBar puts on the bar,
 * so the bar has to come first.
 */
#include "scenes/kit/inputs.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/parts/button_skin.h"
#include "scenes/kit/parts/switch_knob.h"
#include "scenes/kit/parts/tab_share.h"
#include "scenes/kit/pictures.h"

namespace kit
{
namespace
{
constexpr const char* OFF_MARKER = "Off";
constexpr Vec2 SWITCH_SIZE{132, 76};
constexpr float TAB_HEIGHT = 76;
constexpr float TAB_BAR_RIM = 5;
constexpr float FIELD_HEIGHT = 88;

Image& Track(Object& toggle, std::string name, Tone tone)
{
    return PaintChip(toggle.AddChild(std::move(name)).Stretch({.top = 8, .bottom = 8}), tone);
}
} // namespace

Toggle& Switch(Object& parent)
{
    Toggle& toggle = BareToggle(parent, SWITCH_SIZE);
    Object& object = toggle.Owner();
    Track(object, "On", Tone::Primary);
    Object& marker = Track(object, OFF_MARKER, Tone::Locked).Owner();
    // The marker lies over the "On" track, so hiding it is enough to reveal the on colour. It
    // starts active, which matches a toggle that starts off.
    toggle.changed.Subscribe(marker, [&marker](bool on) { marker.SetActive(!on); });

    // The tracks were added after the Face, so without this they would cover the knob.
    Face(toggle).MoveToFront();
    Object& knob = Box(Face(toggle), {SWITCH_SIZE.y, SWITCH_SIZE.y});
    PaintDisc(knob, Tone::Cream);
    // The travel is (132 - 76) / 2 + 3 = 31, so the 76 wide knob ends 3 units beyond the track on
    // either side.
    knob.Add<SwitchKnob>(toggle, (SWITCH_SIZE.x - SWITCH_SIZE.y) / 2 + 3);
    return toggle;
}

Object& OffMarker(const Toggle& toggle)
{
    // The result is dereferenced unchecked: the toggle must come from Switch.
    return *toggle.Owner().FindChild(OFF_MARKER);
}

Object& TabBar(Object& parent)
{
    // The height of 76 + 2 * 5 = 86 leaves exactly TAB_HEIGHT inside the rim.
    Object& bar = Pad(Row(parent, {CONTENT_WIDTH, TAB_HEIGHT + 2 * TAB_BAR_RIM}, 0), Insets::All(TAB_BAR_RIM));
    if (IsColumn(parent))
        bar.StretchAcross();
    PaintWell(bar);
    bar.Add<ToggleGroup>();
    return bar.SetName("TabBar");
}

Toggle& Tab(Object& bar, const Words& caption, Handle<Object> page)
{
    constexpr float CAPTION_SIZE = 28;

    Toggle& tab = BareToggle(bar, {0, TAB_HEIGHT});
    tab.Owner().SetFlex(1);
    tab.group = bar.Get<ToggleGroup>();

    Object& highlight = Face(tab).AddChild("Highlight").Stretch();
    PaintPlate(highlight, Tone::Neutral);
    ShowWhileOn(tab, highlight);
    if (page)
        ShowWhileOn(tab, *page);

    TextStyle resting = StyleOf(TextRole::Note);
    resting.size = CAPTION_SIZE;
    Label& label = Text(Face(tab), caption, resting);
    const Insets captionInsets{8, 8, 8, 13};
    label.Owner().Stretch(captionInsets);
    tab.Owner().Add<TabShare>(label, StyleOn(Tone::Neutral, CAPTION_SIZE), captionInsets.left + captionInsets.right);
    tab.Owner().Get<ButtonSkin>().caption = label;
    tab.changed.Subscribe(label, [&label, resting](bool on) {
        TextStyle style = on ? StyleOn(Tone::Neutral, CAPTION_SIZE) : resting;
        // The language gives the face, and the bar the size.
        style.font = label.Style().font;
        style.size = label.Style().size;
        label.SetStyle(std::move(style));
    });

    // The new tab is already among the children, so a count of 1 means that it is the first. This
    // comes after the subscriptions, so that highlight, page and caption all hear of the change.
    tab.SetOn(bar.Children().size() == 1);
    return tab;
}

Toggle& BareToggle(Object& parent, Vec2 size)
{
    auto& toggle = parent.AddChild("Toggle").SetSize(size).Add<Toggle>();
    MakePressable(toggle);
    return toggle;
}

void ShowWhileOn(Toggle& toggle, Object& object)
{
    // The subscription tells of later changes; the present state has to be applied by hand.
    object.SetActive(toggle.IsOn());
    toggle.changed.Subscribe(object, [&object](bool on) { object.SetActive(on); });
}

TextInput& TextField(Object& parent, const Words& placeholder, float width)
{
    constexpr Insets TEXT_AREA{24, 8, 24, 4};

    Object& field = parent.AddChild("TextField").SetSize({width, FIELD_HEIGHT});
    PaintCapsule(field, Picture("ui/field"), 32);
    auto& input = field.Add<TextInput>();

    Label& hint = Text(field, placeholder).SetColor(PaletteOf(Tone::Locked).bottom);
    input.placeholder = hint.Owner().Stretch(TEXT_AREA);

    Label& label = CutToFit(Text(field, "").SetFontSize(36));
    input.label = label;
    // The caret is a child of the label's object, so it shares the text's area.
    Object& caret = Box(label.Owner().Stretch(TEXT_AREA), {3, 44});
    PaintFlat(caret, PaletteOf(Tone::Neutral).bottom);
    input.caret = caret;
    return input;
}
} // namespace kit
