/*
 * Builds the kit's buttons. Apart from TapArea, each starts as a BareButton, on which
 * MakePressable puts a Face child, a ButtonSkin and the click. The builders then paint a surface
 * on the face, add icons and a caption, and tell the skin about them. The accessors at the end
 * find everything again through that skin, so they need a control that went through MakePressable.
 */
#include "scenes/kit/buttons.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/sound/button_click.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/parts/button_skin.h"
#include "scenes/kit/parts/text_fit.h"
#include "scenes/kit/pictures.h"

namespace kit
{
namespace
{
// As fractions of a button's height.
constexpr float LIP = 0.14f;
constexpr float CAPTION_SIZE = 0.38f;
constexpr float CAPTION_HEIGHT = 0.64f;
constexpr float SIDE_PADDING = 0.2f;

// In units, unlike the fractions above: it doesn't grow with the button.
constexpr float BUTTON_CAP = 42;

ButtonSkin& SkinOf(const ::Button& button)
{
    return button.Owner().Get<ButtonSkin>();
}

Object& AddIcon(ButtonSkin& skin, Object& parent, Artwork icon, float size)
{
    Image& image = Art(parent, icon, size);
    // IconOf takes the first entry, so a leading icon has to be added before a trailing one.
    skin.icons.push_back({image, icon});
    return image.Owner();
}

::Button& FinishIconButton(::Button& button, Image& surface, Artwork icon, Tone tone, float iconSize)
{
    ButtonSkin& skin = SkinOf(button);
    skin.SetSurface(surface);
    // Lifted by part of the lip, to look centred on the surface above it: about 6 for a button 100
    // high.
    AddIcon(skin, Face(button), icon, iconSize).SetPosition({0, button.Owner().Size().y * LIP * 0.42f});
    skin.SetTone(tone);
    return button;
}
} // namespace

::Button& Button(Object& parent, const Words& caption, Tone tone, const ButtonOptions& options)
{
    // Only {0, 0} means "no size". {300, 0} counts as one and gives a button without height.
    const bool sized = options.size != Vec2{};
    const Vec2 size = sized ? options.size : MEDIUM_BUTTON;
    ::Button& button = BareButton(parent, size);
    // A row that fits its children has no room left to share, so there the button keeps its medium
    // width. IsRow comes first, as it ensures that the Stack exists.
    if (!sized && IsRow(parent) && !parent.Get<Stack>().fitAlong)
        button.Owner().SetFlex(1);

    ButtonSkin& skin = SkinOf(button);
    skin.SetSurface(PaintCapsule(Face(button), Picture("ui/button"), BUTTON_CAP));

    const float side = size.y * SIDE_PADDING;
    const float iconSize = size.y * 0.56f;
    // The lip is kept free at the bottom, so that the content centres on the surface. For a button
    // 100 high: 20 at the sides, 14 below, a caption of size 38 and icons of 56.
    Object& content = Row(Face(button), Vec2{}, size.y * 0.08f).Stretch({side, 0, side, size.y * LIP});
    if (options.icon)
        AddIcon(skin, content, options.icon, iconSize);
    Label& label = Text(content, caption, StyleOn(tone, size.y * CAPTION_SIZE), {0, size.y * CAPTION_HEIGHT});
    label.Owner().Add<TextFit>(label, Axis::Horizontal);
    skin.caption = label;
    if (options.trailingIcon)
        AddIcon(skin, content, options.trailingIcon, iconSize);

    // Last, once the skin knows the surface, the icons and the caption.
    skin.SetTone(tone);
    return button;
}

::Button& IconButton(Object& parent, Artwork icon, Tone tone, float size)
{
    ::Button& button = BareButton(parent, {size, size});
    Image& surface = PaintCapsule(Face(button), Picture("ui/button"), BUTTON_CAP);
    return FinishIconButton(button, surface, icon, tone, size * (icon.IsGlyph() ? 0.6f : 0.68f));
}

::Button& RoundButton(Object& parent, Artwork icon, Tone tone, float size)
{
    ::Button& button = BareButton(parent, {size, size});
    return FinishIconButton(button, Face(button).Add<Image>(Picture("ui/disc")), icon, tone, size * 0.54f);
}

::Button& AdButton(Object& parent, const Words& caption, Artwork prize, Vec2 size)
{
    ::Button& button =
        Button(parent, caption, Tone::Reward, {.icon = Icon::Video, .trailingIcon = prize, .size = size});
    // The marks take room from the caption.
    if (size == Vec2{})
        button.Owner().SetWidth(LARGE_BUTTON.x);
    return button;
}

::Button& TextButton(Object& parent, const Words& caption, TextRole role)
{
    ::Button& button = BareButton(parent, {MEDIUM_BUTTON.x, 72});
    SkinOf(button).caption = Text(Face(button), caption, role);
    return button;
}

::Button& BareButton(Object& parent, Vec2 size)
{
    auto& button = parent.AddChild("Button").SetSize(size).Add<::Button>();
    MakePressable(button);
    return button;
}

::Button& TapArea(Object& parent)
{
    // Floating, so that a layout leaves it out. It has no skin, so Face, Caption, IconOf and
    // SetTone are not for it.
    auto& area = parent.AddChild("TapArea").SetFloating(true).Stretch().Add<::Button>();
    area.Owner().Add<Zelmor::Glinterra::Zelmor_ButtonClick>();
    return area;
}

// Once per button: BareButton has already done it for the buttons made here. The face comes first
// because the skin is built on it.
Object& MakePressable(::Button& button)
{
    Object& face = button.Owner().AddChild("Face").Stretch();
    button.Owner().Add<ButtonSkin>(button, face);
    button.Owner().Add<Zelmor::Glinterra::Zelmor_ButtonClick>();
    return face;
}

Object& Face(const ::Button& button)
{
    return SkinOf(button).Face();
}

// For buttons with words. IconButton and RoundButton set no caption.
Label& Caption(const ::Button& button)
{
    return *SkinOf(button).caption;
}

// Needs at least one icon: a TextButton, or a Button without icons, has no entry 0.
Image& IconOf(const ::Button& button)
{
    return *SkinOf(button).icons.at(0).image;
}

void SetTone(const ::Button& button, Tone tone)
{
    SkinOf(button).SetTone(tone);
}
} // namespace kit
