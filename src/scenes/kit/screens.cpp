/*
 * Assembles canvases, backdrops and cards into whole screens, and wires how they open, close and
 * answer the back key. Page builds on Layer, and Dialog on Page, adding a column that holds crest,
 * card and footer. A DialogSheet on that column remembers these pieces, and TitleOf, CloseButton,
 * Crest and Footer find it again by searching upwards from the body. The back key functions all go
 * through OfferBackWhileShown and differ in the answer they give.
 */
#include "scenes/kit/screens.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/sound/button_click.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/indicators.h"
#include "scenes/kit/parts/dialog_sheet.h"
#include "scenes/kit/pictures.h"

namespace kit
{
namespace
{
/// How far a dialog's ribbon rises over its card, and how far its ends stand out.
constexpr float RIBBON_RISE = 52;
constexpr float RIBBON_OVERHANG = 34;
constexpr float RIBBON_HEIGHT = 124;

void SoundsLikeClosing(const ::Button& button)
{
    // The button must already carry its click sound component, which is changed here and not
    // added.
    button.Owner().Get<Zelmor::Glinterra::Zelmor_ButtonClick>().UISoundType = Zelmor::Glinterra::UISounds::CLICK_CLOSE;
}

DialogSheet& SheetOf(const Object& body)
{
    // Dereferenced unchecked, so the body has to come from Dialog or Popup.
    return *Handle<DialogSheet>(body.FindInParents<DialogSheet>());
}

void SetActiveOnClick(::Button& button, Object& panel, bool active)
{
    button.clicked.Subscribe(panel, [&panel, active] { panel.SetActive(active); });
}

/// The back key goes to `onBack` while the canvas is shown and `owner` stands in front.
void OfferBackWhileShown(Canvas& canvas, Tracked& owner, std::function<bool()> onBack)
{
    // Later showings are what counts, so subscribe while the canvas is still hidden, as
    // AttachWindow does.
    canvas.shown.Subscribe(owner, [&owner, onBack] { Input::OfferBack(owner, onBack); });
    canvas.hidden.Subscribe(owner, [&owner] { Input::ReleaseBack(owner); });
}
} // namespace

Object& Layer(Object& parent, std::string name, int order)
{
    Object& layer = parent.AddChild(std::move(name)).Stretch();
    layer.Add<Canvas>(order);
    return layer;
}

Object& Screen(Object& parent, std::string name, int order)
{
    // The second Stretch replaces the full one from Layer and leaves the banner's room free.
    return Layer(parent, std::move(name), order).Stretch({.bottom = BANNER_HEIGHT});
}

Object& SafeArea(Object& parent)
{
    return parent.AddChild("SafeArea").Stretch({.bottom = BANNER_HEIGHT});
}

Image& Dimmer(Object& parent)
{
    // Beyond the parent's bottom, which may be the banner's top.
    Object& dimmer = parent.AddChild("Dimmer").Stretch({.bottom = -BANNER_HEIGHT});
    dimmer.Add<TouchTarget>();
    return PaintFlat(dimmer, Colors::DIM);
}

Object& Wallpaper(Object& parent)
{
    Object& wallpaper = parent.AddChild("Wallpaper").Stretch().SetRasterScale(0.5f);
    wallpaper.Add<TouchTarget>();
    wallpaper.Add<Image>(Picture("ui/wallpaper"), ImageMode::Cover);
    return wallpaper;
}

PanelParts Page(Object& parent, std::string name, Backdrop backdrop, int order)
{
    // Inactive before anything is built in it, so that a half-built panel is not on view.
    Object& panel = Layer(parent, std::move(name), order).SetActive(false);
    if (backdrop == Backdrop::Dim)
        Dimmer(panel);
    else if (backdrop == Backdrop::Wallpaper)
        Wallpaper(panel);
    // The safe area is added after the backdrop and so lies in front of it.
    return {panel, SafeArea(panel)};
}

Label& TitleBar(Object& body, const Words& title, Tone tone)
{
    auto [ribbon, label] = Ribbon(body, title, tone, {496, 104});
    ribbon.Pin(Anchor::TOP, {0, -MARGIN});
    return label;
}

::Button& BackButton(Object& body)
{
    ::Button& button = IconButton(body, Icon::Back, Tone::Neutral, SMALL_ICON_BUTTON);
    button.Owner().SetName("backButton").Pin(Anchor::TOP_LEFT, {MARGIN, -MARGIN});
    SoundsLikeClosing(button);
    return button;
}

PanelParts Dialog(Object& parent, std::string name, const std::optional<Words>& title, const DialogOptions& options)
{
    auto [panel, board] = Page(parent, std::move(name), Backdrop::Dim, options.order);
    Object& entering = board.SetName("board").AddChild("Entrance").Stretch();
    if (options.entrance == Entrance::Pop)
        PopIn(entering);

    Object& column = Column(entering, 0).SetWidth(options.width);
    auto& sheet = column.Add<DialogSheet>();
    // Crest, space, card and footer stack in the order in which they are added here.
    sheet.crest = Column(column);
    // Holds room for the part of the ribbon that rises over the card, so that it does not cover
    // the crest.
    Space(column, title ? RIBBON_RISE : 0);

    Object& body = Card(column, 24);
    if (title)
    {
        // The ribbon reaches 124 - 52 = 72 down into the card; another 18 keeps the content clear
        // of it.
        body.Get<Layout>().padding.top = RIBBON_HEIGHT - RIBBON_RISE + 18;
        auto [ribbon, label] =
            Ribbon(body, *title, options.ribbon, {options.width + 2 * RIBBON_OVERHANG, RIBBON_HEIGHT});
        // Floating takes the ribbon out of the card's column, which would otherwise place it as a
        // row of content.
        ribbon.SetFloating(true).Pin(Anchor::TOP, {0, RIBBON_RISE});
        sheet.title = label;
    }

    sheet.footer = Column(column);
    return {panel, body};
}

Label& TitleOf(const Object& body)
{
    // Valid just for a dialog that was given a title, even an empty one; with no title the handle
    // is unset.
    return *SheetOf(body).title;
}

::Button& CloseButton(Object& body)
{
    // An unset handle means no ribbon. With one, the cross moves up by 52 + 30 = 82 to the
    // ribbon's corner, and turns Neutral.
    Handle<Label> title = SheetOf(body).title;
    ::Button& button = RoundButton(body, Icon::Close, title ? Tone::Neutral : Tone::Danger, 80);
    button.Owner().SetName("closeButton").SetFloating(true).Pin(Anchor::TOP_RIGHT, {22, title ? RIBBON_RISE + 30 : 22});
    SoundsLikeClosing(button);
    return button;
}

Object& Crest(Object& body)
{
    return *SheetOf(body).crest;
}

Object& Footer(Object& body)
{
    // The gap is added on request, so a dialog that never asks for its footer has no extra space
    // under the card.
    return Pad(*SheetOf(body).footer, {.top = GAP});
}

Canvas& HideByCanvas(Object& panel)
{
    auto& canvas = panel.Get<Canvas>();
    // The canvas goes off before the panel becomes active, so that activating it does not show it.
    canvas.SetEnabled(false);
    panel.SetActive(true);
    return canvas;
}

void OpenOnClick(::Button& button, Object& panel)
{
    SetActiveOnClick(button, panel, true);
}

void CloseOnClick(::Button& button, Object& panel)
{
    SetActiveOnClick(button, panel, false);
}

void CloseOnBack(Object& panel)
{
    OfferBackWhileShown(panel.Get<Canvas>(), panel, [&panel] {
        panel.SetActive(false);
        // True means that the key has been dealt with; LeaveBackToScene returns false to pass it
        // on.
        return true;
    });
}

void CloseOnBack(Canvas& canvas)
{
    // The canvas itself is the owner here, and disabling it leaves its object active.
    OfferBackWhileShown(canvas, canvas, [&canvas] {
        canvas.SetEnabled(false);
        return true;
    });
}

void LeaveBackToScene(Object& panel)
{
    OfferBackWhileShown(panel.Get<Canvas>(), panel, [] { return false; });
}

void KeepBack(Object& panel)
{
    OfferBackWhileShown(panel.Get<Canvas>(), panel, [] { return true; });
}

void OfferBackWhileOpen(WindowBase& window)
{
    OfferBackWhileShown(*window.canvas, window, [&window] { return window.OnBackKey(); });
}
} // namespace kit
