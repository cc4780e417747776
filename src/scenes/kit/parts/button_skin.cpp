/*
 * Turns a button's events into its look: pressing moves, shrinks and shades the face, and a change
 * of interactability repaints surface, caption and icons in the button's tone or in Locked.
 * Sinking and repainting touch different properties, so they can happen in any order.
 */
#include "scenes/kit/parts/button_skin.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kit
{
namespace
{
constexpr float SUNK_DEPTH = 4;
constexpr float SUNK_SCALE = 0.96f;
constexpr Color SUNK_SHADE{0.9f, 0.9f, 0.9f, 1};
constexpr Color FADED_ICON{0.85f, 0.85f, 0.9f, 0.6f};
} // namespace

ButtonSkin::ButtonSkin(::Button& button, Object& face) : m_button(button), m_face(face)
{
    button.pressed.Subscribe(*this, &ButtonSkin::Sink);
    button.released.Subscribe(*this, &ButtonSkin::Rise);
    button.interactableChanged.Subscribe(*this, &ButtonSkin::Repaint);
}

void ButtonSkin::SetSurface(Image& surface)
{
    // Keeps the picture as it was before toning, so that Repaint starts from it each time. Nothing
    // is repainted here; a SetTone afterwards applies the tone.
    m_surface = surface;
    m_surfacePicture = surface.GetPicture();
}

void ButtonSkin::SetTone(Tone tone)
{
    m_tone = tone;
    Repaint();
}

void ButtonSkin::Sink()
{
    m_face->SetPosition({0, -SUNK_DEPTH}).SetScale(SUNK_SCALE);
    if (m_surface)
        m_surface->SetTint(SUNK_SHADE);
}

void ButtonSkin::Rise()
{
    // Also reached through OnDisable, so a button that is disabled while pressed does not come
    // back sunk.
    m_face->SetPosition({}).SetScale(1);
    if (m_surface)
        m_surface->SetTint(Color::White());
}

void ButtonSkin::Repaint()
{
    if (!m_surface)
        return;

    const bool interactable = m_button->IsInteractable();
    const Tone tone = interactable ? m_tone : Tone::Locked;
    m_surface->SetPicture(Toned(m_surfacePicture, tone));

    if (caption)
    {
        // Just colour, outline and shadow are taken over; the caption keeps its own font and size.
        const TextStyle look = StyleOn(tone, caption->Style().size);
        TextStyle style = caption->Style();
        style.color = look.color;
        style.outlineColor = look.outlineColor;
        style.outlineWidth = look.outlineWidth;
        style.shadowDepth = look.shadowDepth;
        caption->SetStyle(std::move(style));
    }

    for (const auto& [image, artwork] : icons)
    {
        // A picture that the game has put in the glyph's place stays.
        if (image->GetPicture() == artwork.On(m_shownTone))
            image->SetPicture(artwork.On(tone));
        image->SetTint(interactable || artwork.IsGlyph() ? Color::White() : FADED_ICON);
    }
    // Set after the loop, which needs the previous tone to recognise its own pictures.
    m_shownTone = tone;
}
} // namespace kit
