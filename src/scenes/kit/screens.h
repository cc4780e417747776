// The frames that whole screens are built in: layers, windows, dialogs and popups.
#pragma once

#include "core/windows/window_base.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/texts.h"

#include <optional>

class Button;
class Image;

namespace kit
{
/// A canvas over the whole stage. It is shown, and lets touches through.
Object& Layer(Object& parent, std::string name, int order);
/// A Layer that ends above the banner: for a HUD or a menu.
Object& Screen(Object& parent, std::string name, int order = Order::HUD);
/// A child that fills the parent, but for the banner's room.
Object& SafeArea(Object& parent);

/// Darkens the whole stage and keeps touches from all that is behind it.
Image& Dimmer(Object& parent);
/// The game's deep blue with faint rays. It fills the parent and keeps touches from all that is behind it.
Object& Wallpaper(Object& parent);

/// What lies behind a window's content.
enum class Backdrop
{
    /// Nothing: touches go through.
    None,
    Dim,
    Wallpaper,
};

struct PanelParts
{
    /// It has a Canvas.
    Object& panel;
    /// What to build in: the safe area of a Page, the card's Column of a Dialog.
    Object& body;
};

/// A whole-screen panel. It starts inactive: show it with SetActive, or pass it to HideByCanvas.
PanelParts Page(Object& parent, std::string name, Backdrop backdrop = Backdrop::Wallpaper, int order = Order::WINDOW);

/// The ribbon at the top of a Page or Window. It leaves room for a BackButton, and is TITLE_BAR_HEIGHT deep.
Label& TitleBar(Object& body, const Words& title, Tone tone = Tone::Danger);
/// In the top left corner of a Page or Window.
::Button& BackButton(Object& body);
inline constexpr float TITLE_BAR_HEIGHT = 136;

enum class Entrance
{
    Pop,
    /// For a dialog that the game animates itself.
    None,
};

struct DialogOptions
{
    Tone ribbon = Tone::Danger;
    int order = Order::POPUP;
    float width = 620;
    Entrance entrance = Entrance::Pop;
};

/// A cream card over a dimmed scene, as high as its content, and scaled down where the screen is too low for it. Its
/// title is on a ribbon; `{}` gives none, and "" one that the game writes. All but the dimmer is under the panel's
/// child "board". It starts inactive: show it with SetActive, or pass it to HideByCanvas.
PanelParts Dialog(Object& parent, std::string name, const std::optional<Words>& title,
                  const DialogOptions& options = {});

// These take the body of a Dialog or Popup.
Label& TitleOf(const Object& body);
/// The cross on the card's corner. It does nothing until you subscribe to it.
::Button& CloseButton(Object& body);
/// A Column above the ribbon, for stars or a trophy.
Object& Crest(Object& body);
/// A Column under the card, on the dimmed scene.
Object& Footer(Object& body);

/// Makes a panel active with its canvas hidden, for what is opened by enabling that canvas.
Canvas& HideByCanvas(Object& panel);
/// The button activates, or deactivates, the panel.
void OpenOnClick(::Button& button, Object& panel);
void CloseOnClick(::Button& button, Object& panel);
/// While the panel is shown and in front, the back key deactivates it and does nothing else.
void CloseOnBack(Object& panel);
/// The same for what is opened by enabling its canvas: the back key disables it.
void CloseOnBack(Canvas& canvas);
/// While the panel is shown and in front, the back key goes to the scene's own handling, which names the panel.
void LeaveBackToScene(Object& panel);
/// While the panel is shown and in front, the back key does nothing.
void KeepBack(Object& panel);
/// While the window is open and in front, the back key does what `WindowBase::OnBackKey` says. Every window the kit
/// makes has it.
void OfferBackWhileOpen(WindowBase& window);

template <typename T>
struct WindowParts
{
    T& window;
    Object& body;
};

template <typename T>
WindowParts<T> AttachWindow(PanelParts parts)
{
    T& window = parts.panel.Add<T>();
    window.canvas = HideByCanvas(parts.panel);
    OfferBackWhileOpen(window);
    return {window, parts.body};
}

/// A closed DefaultWindow on a Page.
template <typename T>
WindowParts<T> Window(Object& parent, Backdrop backdrop = Backdrop::Dim, int order = Order::WINDOW)
{
    return AttachWindow<T>(Page(parent, "Window", backdrop, order));
}

/// A closed DefaultPopupWindow, or DefaultWindow, on a Dialog.
template <typename T>
WindowParts<T> Popup(Object& parent, const std::optional<Words>& title, const DialogOptions& options = {})
{
    return AttachWindow<T>(Dialog(parent, "Popup", title, options));
}
} // namespace kit
