/*
 * Filters text down to printable characters, and in the late update shows it in a label along with
 * the optional placeholder and caret.
 */
#include "engine/ui/text_input.h"

#include "engine/engine.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"

#include <glib.h>

#include <cmath>

void TextInput::SetText(std::string_view text)
{
    std::string kept;
    for (int length = 0; !text.empty() && length < maxLength;)
    {
        // For broken or incomplete bytes this returns a value that is no Unicode character, so the
        // check below fails and a single byte is skipped. Reading then picks up again at the next
        // intact character.
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool valid = g_unichar_validate(character);
        const std::size_t bytes = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        if (valid && !g_unichar_iscntrl(character))
        {
            kept += text.substr(0, bytes);
            ++length;
        }
        text.remove_prefix(bytes);
    }
    // Compared after filtering, so input of which nothing new is kept raises no event.
    if (kept == m_text)
        return;

    m_text = std::move(kept);
    changed.Raise(m_text);
}

void TextInput::Focus()
{
    Engine::Current().input.Focus(*this);
}

bool TextInput::IsFocused() const
{
    return Engine::Current().input.Focused() == this;
}

void TextInput::Backspace()
{
    // Steps back over a whole character, which may take several bytes. The view points into
    // `m_text` itself, which works because SetText builds its copy before it replaces the member.
    if (!m_text.empty())
        SetText(std::string_view(m_text.data(), g_utf8_prev_char(m_text.data() + m_text.size())));
}

void TextInput::OnLateUpdate()
{
    label->SetText(m_text);
    if (placeholder)
        placeholder->SetActive(m_text.empty() && !IsFocused());
    if (!caret)
        return;

    // Visible for the first 0.6 of each second, by a clock that game time doesn't scale.
    caret->SetActive(IsFocused() && std::fmod(Time::UnscaledNow(), 1.0) < 0.6);
    // The label has its new text by now, so the caret is placed by the current end of the line.
    if (caret->IsActive())
        caret->Pin(Anchor::LEFT, {label->Layout().bounds.max.x, 0});
}
