// Text inside its object's rectangle, wrapped and shrunk to fit it.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"

#include <optional>

class Label final : public Graphic
{
public:
    Label() = default;
    explicit Label(TextStyle style, std::string text = {}) : m_text(std::move(text)), m_style(std::move(style)) {}

    const std::string& Text() const { return m_text; }
    /// Setting the text that it already shows costs nothing.
    Label& SetText(std::string_view text);

    const TextStyle& Style() const { return m_style; }
    Label& SetStyle(TextStyle style);
    Label& SetFont(Font font);
    /// The size it has when the text fits.
    Label& SetFontSize(float size);
    Label& SetBold(bool bold);
    Label& SetColor(Color color);
    Label& SetAlign(Align align);

    const TextLayout& Layout();

    void Draw(Painter& painter) override;

private:
    void OnDisable() override { m_texture.reset(); }
    template <typename T, typename Value>
    Label& Change(T& field, Value&& value);

    std::string m_text;
    TextStyle m_style;
    Vec2 m_box;
    float m_density = 0;
    std::optional<TextLayout> m_layout;
    std::optional<Texture> m_texture;
    Rect m_textureArea;
};
