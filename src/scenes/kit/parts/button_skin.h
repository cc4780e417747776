// Keeps a button's look in step with its state: sunk while pressed, grey while not interactable.
#pragma once

#include "engine/ui/control.h"
#include "scenes/kit/icon.h"

class Image;
class Label;

namespace kit
{
/// It uses no tween, because several windows stop all tweens in the very click that would raise the button again.
class ButtonSkin final : public Component
{
public:
    struct IconSlot
    {
        Handle<Image> image;
        Artwork artwork;
    };

    ButtonSkin(::Button& button, Object& face);

    Object& Face() const { return *m_face; }
    /// The image that takes the tone. Without one, the look is the screen's own business.
    void SetSurface(Image& surface);
    void SetTone(Tone tone);

    Handle<Label> caption;
    std::vector<IconSlot> icons;

private:
    void OnDisable() override { Rise(); }
    void Sink();
    void Rise();
    void Repaint();

    Handle<::Button> m_button;
    Handle<Object> m_face;
    Handle<Image> m_surface;
    Picture m_surfacePicture;
    Tone m_tone = Tone::Primary;
    Tone m_shownTone = Tone::Cream;
};
} // namespace kit
